#include "standins/gameserver/GameServer.h"

#include "platform/gameserver/Link.h"
#include "platform/gameserver/Protocol.h"
#include "platform/gameserver/Requests.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <chrono>

namespace brisvale::standins {
namespace {

using namespace testing;
using namespace gameserver;

/// The four bytes that announce a frame of that length.
std::string announcing(std::uint32_t length) {
    return {static_cast<char>(length >> 24U), static_cast<char>(length >> 16U), static_cast<char>(length >> 8U),
            static_cast<char>(length)};
}

/// The game server under tight limits, and clients that speak to it over bare links.
class GameServerLimits : public Test {
protected:
    static constexpr double FRAME_MS = 1000;
    static constexpr std::size_t MOST_UNREAD = 100'000;

    GameServerLimits() { server.start(); }

    Link connect(const std::string& bytes = {}) {
        Socket socket("127.0.0.1", server.port());
        while (socket.stillConnecting()) {
            platform.scheduler.poll();
        }
        Link link(std::move(socket), CLIENT_LIMITS);
        link.send(bytes);
        link.flush();
        return link;
    }

    /// Runs frames of a tenth of a second, each polling the sockets a while, for as long as `goOn` holds, but for at
    /// most that much virtual time.
    void runWhile(const std::function<bool()>& goOn, double ms) {
        constexpr double STEP_MS = 100;
        constexpr auto POLLING = std::chrono::milliseconds(2);
        for (double passed = 0; passed < ms && goOn(); passed += STEP_MS) {
            platform.frame(STEP_MS);
            for (const auto until = std::chrono::steady_clock::now() + POLLING;
                 std::chrono::steady_clock::now() < until;) {
                platform.scheduler.poll();
            }
        }
    }

    /// Why the server closes the link, within that much virtual time; empty if it does not.
    std::string reasonFor(Link& link, double ms = 3 * FRAME_MS) {
        const auto heard = [&] {
            link.flush();
            link.receive();
            link.next();
            return link.open();
        };
        runWhile(heard, ms);
        return link.open() ? "" : link.closeReason();
    }

    test::TestPlatform platform;
    GameServer server{platform.scheduler,
                      GameData::shipped(platform.files),
                      {.maxConnections = 3, .frameMs = FRAME_MS, .maxUnreadBytes = MOST_UNREAD}};
};

TEST_F(GameServerLimits, RefusesAFrameThatNoGameSendsAndSaysWhy) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {announcing(128 * 1024), "frame oversized: 131072 bytes, at most 65536"},
        {announcing(100) + "begun", "a frame took longer than 1000 ms to come"},
    };
    for (const auto& [sent, reason] : cases) {
        Link link = connect(sent);
        EXPECT_EQ(reasonFor(link), reason);
    }
    Link welcome = connect(encodeFrame(request::login("Brisvale")));
    welcome.receive();
    EXPECT_EQ(reasonFor(welcome, 500), "");
}

TEST_F(GameServerLimits, TellsAConnectionOverItsLimitThatTheServerIsFull) {
    std::vector<Link> links;
    for (int i = 0; i < 3; ++i) {
        links.push_back(connect());
    }
    Link oneMore = connect();
    EXPECT_EQ(reasonFor(oneMore), "the server is full");

    links.pop_back();
    runWhile([&] { return server.traffic().connections > 2; }, 500);
    Link inTurn = connect();
    EXPECT_EQ(reasonFor(inTurn, 500), "");
}

TEST_F(GameServerLimits, KeepsNoMoreUnfinishedFramesThanItsBudgetAndDropsThemInTime) {
    std::vector<Link> links;
    for (int i = 0; i < 3; ++i) {
        links.push_back(connect(announcing(SERVER_LIMITS.maxBytes) + std::string(SERVER_LIMITS.maxBytes - 100, 'x')));
    }
    const auto pollFor = [&](std::chrono::milliseconds time, const std::function<bool()>& done) {
        for (const auto until = std::chrono::steady_clock::now() + time;
             !done() && std::chrono::steady_clock::now() < until;) {
            for (Link& link : links) {
                link.flush();
            }
            platform.scheduler.poll();
        }
    };
    pollFor(std::chrono::seconds(5), [&] { return server.buffered() >= MOST_UNREAD; });
    pollFor(std::chrono::milliseconds(50), [] { return false; });
    EXPECT_EQ(server.buffered(), MOST_UNREAD);

    for (Link& link : links) {
        EXPECT_EQ(reasonFor(link), "a frame took longer than 1000 ms to come");
    }
    EXPECT_EQ(server.buffered(), 0);
}

} // namespace
} // namespace brisvale::standins
