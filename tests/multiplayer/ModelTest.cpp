/*
 * Checks the parts of the model one at a time, without a match: message objects, player records,
 * version checks, player and lobby lists, traces and the game logic's slot. Tests of plain values
 * need no client. The others use one that has not been logged in, and set its players or lobbies
 * by hand before they read back what the managers derive from them.
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/DataError.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/transport/Version.h"
#include "platform/core/LogCapture.h"

namespace brisvale::test {
namespace {

using namespace multiplayer;

class Model : public ArenaTest {
protected:
    TestClient client{arena};
};

// The login name comes from the id, so player "7" is called "login7". With `me` left out, the
// player is somebody else.
PlayerPtr makePlayer(const std::string& id, bool me = false) {
    return std::make_shared<Player>(id, "login" + id, me, false, false);
}

TEST(GameMessage, NestsByReferenceButNeverInItself) {
    GameObject outer;
    GameObject inner;
    outer.putGameObject("inner", inner);
    // `inner` is filled after it was put into `outer`, and the values show on both sides, so
    // nesting does not copy. Numbers are kept at 32 bits, which is why 0.1 comes back as
    // 0.10000000149011612.
    inner.putNumber("x", 0.1);
    outer.getGameObject("inner")->putStringVector("names", {});
    EXPECT_EQ(outer.getGameObject("inner")->getNumber("x"), 0.10000000149011612);
    EXPECT_TRUE(inner.getStringVector("names").has_value());
    EXPECT_FALSE(outer.getStringVector("inner").has_value());
    // `outer` already holds `inner`, so this would close a circle.
    EXPECT_THROW(inner.putGameObject("loop", outer), Error);

    // Without an object behind it, a put is dropped quietly and does not throw.
    outer.setSfSObject(nullptr);
    outer.putInt("n", 1);
    EXPECT_FALSE(outer.containsKey("n"));
}

TEST(PlayerRecord, ReadsDifferFromWhatIsStored) {
    Player guest("1", "Guest 1", false, true, false);
    guest.setAvatarUrl("a.png");
    EXPECT_EQ(guest.avatarUrl(), "");
    EXPECT_EQ(guest.level(), 0);
    EXPECT_EQ(guest.fractalLevel(), 0);
    // The record keeps -1 for a level that is not known yet, while the getters answer 0.
    EXPECT_EQ(guest.serializedData()["_level"].asInt(), -1);

    guest.setLevel(3);
    guest.setLastLevel(100);
    guest.setNextLevel(200);
    guest.setScore(150);
    guest.setGamesLost(4);
    // The fraction is the way from the last level to the next: 3 + (150 - 100) / (200 - 100) =
    // 3.5.
    EXPECT_EQ(guest.fractalLevel(), 3.5);
    EXPECT_EQ(guest.serializedData().asRecord().size(), 20U);
    EXPECT_EQ(Player::getPlayerFromRawData(guest.serializedData())->serializedData(), guest.serializedData());

    // Playing hides the challenge but does not clear it, so it shows again when the match is over.
    guest.setIsChallenging(true);
    guest.setIsPlaying(true);
    EXPECT_FALSE(guest.isChallenging());
    guest.setIsPlaying(false);
    EXPECT_TRUE(guest.isChallenging());
}

TEST(HostVersion, IsComparedPartByPartAsFarAsItGoes) {
    // "1.2" passes for "1.2.1" because the comparison ends with the host's parts, and "2.x" passes
    // because 2 against 1 decides before the x is reached. "1.2b" fails since its second part is
    // no number.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.10", "1.2.9", true}, {"1.2", "1.2.1", true},  {"2.x", "1.9", true},
        {"1.2.0", "1.2", true},    {"1.1.9", "1.2", false}, {"1.2b", "1.0", false},
    };
    for (const auto& [host, required, passes] : cases) {
        EXPECT_EQ(meetsVersion(host, required), passes) << host << " against " << required;
    }
}

TEST_F(Model, OnlyARiseFromAKnownLevelIsALevelUp) {
    client.record(client.players(), PlayerEvent::LEVEL_UP);
    client.players().SetMe(makePlayer("1", true));
    // The first 4 follows an unknown level, the second is no change and 3 is a fall. Only 4 to 5
    // counts.
    for (const int level : {4, 4, 5, 3}) {
        client.players().GetMe()->setLevel(level);
    }
    EXPECT_EQ(client.takeEvents(), Calls{"levelUp"});
}

TEST_F(Model, MatchmakingCandidatesAreSortedByDistance) {
    client.players().SetMe(makePlayer("1", true));
    client.players().GetMe()->setPlayerValue(100);
    Players candidates;
    // From 100 the distances are 30, over two thousand million, 20 and 0. The second does not fit
    // into 32 bits, and if it wrapped round that player would not come last.
    for (const int value : {130, INT32_MIN, 80, 100}) {
        candidates.emplace_back(makePlayer("2"))->setPlayerValue(value);
    }
    client.players().setMatchMakePlayerList(candidates);
    EXPECT_EQ(client.players().getMatchMakePlayerList(),
              (Players{candidates[3], candidates[2], candidates[0], candidates[1]}));
}

TEST_F(Model, ATrainingRequestWaitsForItsPlayerAndGoesAsAWhole) {
    PlayerManager& players = client.players();
    EXPECT_FALSE(players.playerList().has_value());
    players.setPlayerList({});
    // The request comes before its player is known and is made twice. It appears once when the
    // player arrives, and one removal is enough.
    players.setTrainingsRequest("7");
    players.setTrainingsRequest("7");
    const PlayerPtr latecomer = players.addPlayer(makePlayer("7"));
    EXPECT_EQ(players.getTrainingRequests(), Players{latecomer});
    players.removeTrainingsRequest("7");
    EXPECT_EQ(players.getTrainingRequests(), Players{});
}

TEST_F(Model, QuickStartFillsLobbiesInTheOrderOfTheirNumbers) {
    const struct {
        int users[3];
        const char* current;
        std::optional<std::string> expected;
    } cases[] = {
        {{79, 0, 0}, "", "Lobby 1"},   {{80, 10, 0}, "", "Lobby 2"},         {{90, 85, 50}, "", "Lobby 10"},
        {{90, 85, 85}, "", "Lobby 2"}, {{0, 0, 99}, "Lobby 10", "Lobby 10"}, {{100, 100, 100}, "Lobby 1", std::nullopt},
    };
    ServerManager& servers = client.connector.serverManager();
    // The users are those of Lobby 1, 2 and 10, though the list has another order. With 79 users
    // Lobby 1 is still chosen, with 80 the next one is. When all are past that, 85 beats 90, and
    // the lower number wins the tie.
    for (const auto& [users, current, expected] : cases) {
        servers.setServerList(
            {std::make_shared<Server>("Lobby 10", 100, users[2]), std::make_shared<Server>("Lobby 2", 100, users[1]),
             std::make_shared<Server>("Closed", 0), std::make_shared<Server>("Lobby 1", 100, users[0])});
        servers.setCurrentServer(current);
        EXPECT_EQ(servers.getQuickStartServer(), expected);
    }
}

TEST_F(Model, TracesAreAllKeptAndFilteredTwice) {
    const log::Capture printed;
    TraceManager& traces = client.connector.traceManager();
    client.record(traces, TraceEvent::NEW_TRACE);
    traces.setGlobalTraceLevel(TraceManager::INFO);
    traces.setLocalTraceLevel(TraceManager::NONE);
    // Three traces are kept whatever the levels are. The levels decide separately which are
    // printed and which raise an event.
    traces.addTrace("loud", "Here", 0);
    traces.addTrace("plain", "Here", 3);
    traces.addTrace("quiet", "Here", 4);
    EXPECT_EQ(client.takeEvents().size(), 1U);
    EXPECT_NE(printed.text().find("Here: plain"), std::string::npos);
    EXPECT_EQ(printed.text().find("quiet"), std::string::npos);
    EXPECT_EQ(traces.getTracesByCallLocation("Here").size(), 3U);
}

TEST_F(Model, ASecondLogicIsRefused) {
    TestLogic second;
    // The refusal leaves the first logic in place.
    EXPECT_THROW(client.game().setGameLogicImplementation(&second), DataError);
    EXPECT_EQ(client.game().gameLogicImplementation(), &client.logic);
}

} // namespace

} // namespace brisvale::test
