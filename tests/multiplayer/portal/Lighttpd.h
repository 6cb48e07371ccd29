#pragma once

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace brisvale::test {

/// The system's lighttpd on loopback, for as long as this object lives. It guards the file "/2.1/42" with Digest
/// authentication, in a realm that is named after its host.
class Lighttpd final {
public:
    Lighttpd(const std::string& userName, const std::string& password, const std::string& content);

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/2.1/42"; }

private:
    TemporaryFolder _folder;
    int _port = 0;
    std::optional<ChildProcess> _process;
};

} // namespace brisvale::test
