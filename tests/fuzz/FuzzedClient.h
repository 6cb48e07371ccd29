#pragma once

#include "multiplayer/Connector.h"
#include "multiplayer_support/TestHost.h"
#include "support/TestPlatform.h"

namespace brisvale::test {

/// The whole multiplayer framework on a platform of its own, made anew for each input so that findings repeat.
struct FuzzedClient {
    static constexpr std::string_view USER_ID = "Ann";

    explicit FuzzedClient(multiplayer::ConnectorSwitches switches);

    /// Logs the user in offline, or gets as far as sending the login.
    void connect();

    TestPlatform platform;
    TestHost host;
    TestLogic logic;
    multiplayer::Connector connector;
};

} // namespace brisvale::test
