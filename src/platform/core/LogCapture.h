#pragma once

#include <string>

namespace brisvale::log {

/// Collects every line, debug lines included, in place of standard error for as long as it lives. One at a time.
class Capture final {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string text() const;

private:
    std::string _text;
};

} // namespace brisvale::log
