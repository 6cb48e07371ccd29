#include "standins/gameserver/GameServer.h"

#include "platform/core/LogCapture.h"
#include "platform/gameserver/Link.h"
#include "platform/gameserver/Protocol.h"
#include "platform/gameserver/Requests.h"
#include "standins/gameserver/Outbox.h"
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

std::size_t count(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

/// A game server on loopback, and clients that speak to it over bare links.
class GameServerTest : public Test {
protected:
    static constexpr double FRAME_MS = 1000;
    static constexpr std::size_t MOST_UNREAD = 100'000;

    void serve(const GameServerOptions& options) {
        server.emplace(platform.scheduler, GameData::shipped(platform.files), options);
        server->start();
    }

    Link connect(const std::string& bytes = {}) {
        Socket socket("127.0.0.1", server->port());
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
    std::string reasonFor(Link& link, double ms = 3 * FRAME_MS, const std::string& sendingEachFrame = {}) {
        const auto heard = [&] {
            link.send(sendingEachFrame);
            link.flush();
            link.receive();
            link.next();
            return link.open();
        };
        runWhile(heard, ms);
        return link.open() ? "" : link.closeReason();
    }

    /// Whether a frame of that kind comes within that much virtual time. Those before it are passed over.
    bool comes(Link& link, std::string_view frameKind, double ms = 3 * FRAME_MS) {
        bool came = false;
        runWhile(
            [&] {
                link.flush();
                link.receive();
                while (const auto frame = link.next()) {
                    came = came || frame->kind == frameKind;
                }
                return !came && link.open();
            },
            ms);
        return came;
    }

    test::TestPlatform platform;
    std::optional<GameServer> server;
};

/// The game server under tight limits.
class GameServerLimits : public GameServerTest {
protected:
    static constexpr double LOGIN_MS = 4 * FRAME_MS;

    GameServerLimits() {
        serve({.loginMs = LOGIN_MS, .maxConnections = 3, .frameMs = FRAME_MS, .maxUnreadBytes = MOST_UNREAD});
    }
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

TEST_F(GameServerLimits, DropsAConnectionThatDoesNotLogInSoonHoweverOftenItSpeaks) {
    Link player = connect(encodeFrame(request::login("Brisvale")));
    ASSERT_TRUE(comes(player, kind::LOGGED_IN));
    for (const std::string& eachFrame : {std::string(), encodeFrame(request::subscribe("lobbies"))}) {
        Link stranger = connect();
        EXPECT_EQ(reasonFor(stranger, 2 * LOGIN_MS, eachFrame), "no login within 4000 ms")
            << (eachFrame.empty() ? "silent" : "speaking");
    }
    EXPECT_EQ(reasonFor(player, 500), "") << "a player keeps its connection";
}

TEST_F(GameServerLimits, LogsASpellOfRefusedFramesOnceWithHowManyThereWere) {
    const log::Capture log;
    for (int i = 0; i < 20; ++i) {
        Link link = connect(announcing(128 * 1024));
        ASSERT_THAT(reasonFor(link), StartsWith("frame oversized"));
    }
    server.reset();
    const std::string text = log.text();
    EXPECT_EQ(count(text, "refused a frame from a connection that has not logged in: frame oversized"), 1) << text;
    EXPECT_THAT(text, HasSubstr("refused 20 frames in that spell"));
}

TEST_F(GameServerLimits, TellsAConnectionOverItsLimitThatTheServerIsFull) {
    std::vector<Link> links;
    for (int i = 0; i < 3; ++i) {
        links.push_back(connect());
    }
    Link oneMore = connect();
    EXPECT_EQ(reasonFor(oneMore), "the server is full");

    links.pop_back();
    // Each step polls for a little real time only, so the server is given many to read the close, all well within
    // the time that the others have to log in.
    runWhile([&] { return server->traffic().connections > 2; }, 2 * FRAME_MS);
    ASSERT_EQ(server->traffic().connections, 2) << "the server has not yet seen the closed connection go";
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
    pollFor(std::chrono::seconds(5), [&] { return server->buffered() >= MOST_UNREAD; });
    pollFor(std::chrono::milliseconds(50), [] { return false; });
    EXPECT_EQ(server->buffered(), MOST_UNREAD);

    for (Link& link : links) {
        EXPECT_EQ(reasonFor(link), "a frame took longer than 1000 ms to come");
    }
    EXPECT_EQ(server->buffered(), 0);
}

constexpr std::size_t MIB = std::size_t{1024} * 1024;
/// One bound or the other holds first, each small enough for clients that stop reading to reach it in a test.
const std::vector<SendBudget> BUDGETS{{.forOne = MIB / 4, .inAll = 64 * MIB}, {.forOne = 8 * MIB, .inAll = MIB}};

/// Logged-in clients of one lobby, of whom all but one stop reading once they are in it.
class GameServerBudget : public GameServerTest {
protected:
    static constexpr int SILENT = 8;
    static constexpr std::size_t MESSAGE_BYTES = 60'000;

    /// What may be kept at most: what waits to go out, and a frame on its way in from each client.
    static std::size_t mostBuffered(const SendBudget& budget) {
        return std::min(budget.inAll, (SILENT + 1) * budget.forOne) + MOST_UNREAD;
    }

    void serveWithin(const SendBudget& budget) {
        serve({.maxUnreadBytes = MOST_UNREAD, .maxUnsentBytes = budget.forOne, .maxUnsentInAll = budget.inAll});
        silent.clear();
        for (int i = 0; i < SILENT; ++i) {
            silent.push_back(joinLobby());
        }
    }

    Link joinLobby() {
        Link link = connect(encodeFrame(request::login("Brisvale")) + encodeFrame(request::joinRoom("Lobby 1")));
        EXPECT_TRUE(comes(link, kind::ROOM_JOINED));
        return link;
    }

    bool answersALogin() {
        Link newcomer = connect(encodeFrame(request::login("Brisvale")));
        return comes(newcomer, kind::LOGGED_IN);
    }

    std::vector<Link> silent;
};

TEST_F(GameServerBudget, ServesANewLoginWhileClientsThatDoNotReadAndOneThatFloodsFillItsBudget) {
    for (const SendBudget& budget : BUDGETS) {
        serveWithin(budget);
        Link flooder = joinLobby();
        const std::string message = encodeFrame(request::publicMessage("Lobby 1", std::string(MESSAGE_BYTES, 'x'), {}));
        std::size_t most = 0;
        // Far more than the system would hold for the silent ones, were none of them dropped.
        for (int sent = 0; sent < 4000 && server->traffic().connections > 1; ++sent) {
            flooder.send(message);
            flooder.flush();
            platform.scheduler.poll();
            flooder.receive();
            while (flooder.next()) {
            }
            most = std::max(most, server->buffered());
        }
        EXPECT_EQ(server->traffic().connections, 1) << "the silent clients are dropped, one by one";
        EXPECT_LE(most, mostBuffered(budget));
        EXPECT_TRUE(flooder.open()) << "a client that reads is not the one that leaves the most";
        EXPECT_TRUE(answersALogin());
    }
}

TEST_F(GameServerBudget, KeepsToItsBudgetHoweverMuchItSendsBetweenTwoPolls) {
    for (const SendBudget& budget : BUDGETS) {
        serveWithin(budget);
        std::size_t most = 0;
        for (int i = 0; i < 200; ++i) {
            server->announce(std::string(MESSAGE_BYTES, 'x'));
            most = std::max(most, server->buffered());
        }
        EXPECT_LE(most, mostBuffered(budget));
        platform.scheduler.poll();
        EXPECT_EQ(server->traffic().connections, 0) << "the silent clients are dropped";
        EXPECT_TRUE(answersALogin());
    }
}

} // namespace
} // namespace brisvale::standins
