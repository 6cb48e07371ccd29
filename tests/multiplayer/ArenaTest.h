#pragma once

#include "multiplayer_support/TestClient.h"

#include <gtest/gtest.h>

namespace brisvale::test {

using Calls = std::vector<std::string>;

/// A test with a running game server.
class ArenaTest : public testing::Test {
protected:
    TestPlatform platform;
    Arena arena{platform};
};

} // namespace brisvale::test
