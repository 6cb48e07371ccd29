/*
 * Plays matches between simulated clients and a test server, from the search for an opponent to
 * the result and the rematch. What one client calls reaches the others when the arena settles or
 * lets time pass, so calls made without a settle between them count as simultaneous. Whoever sends
 * the invitation becomes the master, whose logic alone runs the match, and the guest learns the
 * outcome from there. The expectations compare the exact calls that each host received, and taking
 * those calls also empties the list, so a step often drains it for the next one.
 */
#include "multiplayer/ArenaTest.h"
#include "multiplayer/model/ChatManager.h"
#include "multiplayer/model/ServerManager.h"
#include "platform/gameserver/Requests.h"

#include <algorithm>
#include <list>

namespace brisvale::test {
namespace {

using namespace multiplayer;
using gameserver::TypedObject;
namespace request = gameserver::request;

// Ann is declared before Bob, so she logs in first and has the lower id, which decides who invites
// in matchmaking.
class Match : public ArenaTest {
protected:
    /// Bob accepts Ann's quick start, and so becomes the master.
    void start() {
        // The settle in between makes the roles certain: Ann's challenge has reached Bob by the
        // time he looks for an opponent, so he accepts it instead of posting his own.
        ann.game().QuickStart();
        arena.settle();
        bob.game().QuickStart();
        arena.settle();
        // The lists must match exactly, so a test that calls this a second time has to drain both
        // hosts first.
        ASSERT_EQ(ann.host.takeCalls(), Calls{"gameStarted Bob"});
        ASSERT_EQ(bob.host.takeCalls(), Calls{"gameStarted Ann"});
    }

    // A command from either side goes through the master's logic, and the settle lets its answer
    // reach both hosts before the caller looks.
    void say(TestClient& client, const std::string& text) {
        client.game().gameCommand(TestLogic::say(text));
        arena.settle();
    }

    // For tests in which both sides may have tried to start a match. It does not matter who became
    // the master, only that a single match came of it.
    void expectOneMatchBetweenThem() {
        EXPECT_EQ(ann.game().state(), GameManager::PLAYING);
        EXPECT_EQ(bob.game().state(), GameManager::PLAYING);
        // Only the master's logic counts a match. A sum of 2 would mean that each had started one
        // of its own, and 0 that both wait for the other.
        EXPECT_EQ(ann.logic.matches + bob.logic.matches, 1);
        ann.host.takeCalls();
        // What was called on the way to the match differs from test to test, so it is dropped
        // here.
        bob.host.takeCalls();
        // No time-out or expiry of what was given up may disturb it.
        arena.pass(15'000);
        // The logic numbers its commands from 1 in each match. Both hosts reading "1:hi" shows
        // that they hear the same logic, and that nothing was played before.
        say(ann, "hi");
        EXPECT_EQ(ann.host.takeCalls(), Calls{"status 1:hi"});
        EXPECT_EQ(bob.host.takeCalls(), Calls{"status 1:hi"});
    }

    TestClient ann{arena, "Ann"};
    TestClient bob{arena, "Bob"};
};

// Cy watches from the lobby, which shows that strangers learn of the challenge, the match and its
// result too.
TEST_F(Match, RunsFromQuickStartToResult) {
    ann.game().QuickStart();
    arena.settle();
    EXPECT_TRUE(ann.host.searching);
    EXPECT_TRUE(bob.players().GetPlayerById(ann.id())->isChallenging());
    EXPECT_EQ(bob.game().state(), GameManager::IDLE);

    TestClient cy(arena, "Cy");
    EXPECT_TRUE(cy.players().GetPlayerById(ann.id())->isChallenging()) << "a newcomer is challenged at once";

    start();
    EXPECT_FALSE(ann.host.searching);
    EXPECT_EQ(bob.logic.matches, 1);
    EXPECT_EQ(ann.logic.matches, 0);
    EXPECT_TRUE(cy.players().GetPlayerById(ann.id())->isPlaying());
    // Ann's challenge ends with the start of her match, or Cy could still accept somebody who is
    // already playing.
    EXPECT_TRUE(cy.players().GetChallengingPlayers().empty());

    say(ann, "pass");
    say(bob, "block");
    say(ann, "goal");
    // The numbering runs on across both players: Ann's pass is 1 and Bob's block is 2. The goal
    // makes its sender the winner and ends the match without a status of its own.
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"status 1:pass", "status 2:block", "gameEnded WIN 0"}));
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"status 1:pass", "status 2:block", "gameEnded LOOSE 7"}));
    EXPECT_EQ(ann.game().state(), GameManager::RESULTSCREEN);
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 1);
    EXPECT_EQ(cy.players().GetPlayerById(bob.id())->gamesLost(), 1);
}

TEST_F(Match, RematchStartsWhenBothHaveAskedAndMayEndInADraw) {
    start();
    say(bob, "goal");
    ann.game().playAgain();
    arena.settle();
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"gameEnded WIN 7", "playAgainReceived"}));
    // One request is not enough. Ann stays at the result until Bob has asked as well.
    EXPECT_EQ(ann.game().state(), GameManager::RESULTSCREEN);

    bob.game().playAgain();
    arena.settle();
    // The first call ends the rematch as a draw. The second one names Bob as the winner, but the
    // match is over by then, so each host hears of a single end.
    bob.game().gameEnded("");
    bob.game().gameEnded(bob.id());
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"gameEnded LOOSE 0", "gameStarted Bob", "gameEnded DRAW 0"}));
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"gameStarted Ann", "gameEnded DRAW 0"}));
    // Bob's logic ran both matches, so he stays the master although Ann was the first to ask for
    // the rematch.
    EXPECT_EQ(bob.logic.matches, 2);
    EXPECT_EQ(ann.players().GetMe()->gamesDraw(), 1);
}

// Ann, the guest, gives up. Bob's host is told of the surrender before the result, while Ann's
// hears the result alone.
TEST_F(Match, SurrenderIsLeftToTheLogic) {
    start();
    ann.game().surrender();
    arena.settle();
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"opponentSurrendered", "gameEnded WIN 0"}));
    EXPECT_EQ(ann.host.takeCalls(), Calls{"gameEnded LOOSE 0"});
}

// The first half lets the guest leave, the second lets the master lose his connection. The one who
// stays is told of the leaving first and of the win after it.
TEST_F(Match, WhoStaysWinsWhetherGuestOrMasterGoes) {
    start();
    ann.record(ann.game(), GameEvent::OPPONENT_LEFT);
    ann.game().leaveGame();
    arena.settle();
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"opponentLeft", "gameEnded WIN 0"}));
    EXPECT_EQ(ann.host.takeCalls(), Calls{"opponentLeft"});
    EXPECT_EQ(ann.takeEvents(), Calls{}) << "the own leaving is no event";

    // Bob is still at the result of the first match and must leave it before he can accept Ann
    // again. His calls are drained because the start compares the whole list.
    bob.game().leaveGame();
    arena.settle();
    bob.host.takeCalls();
    start();
    bob.connector.disconnect();
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"opponentLeft", "gameEnded WIN 0"}));
    EXPECT_EQ(ann.takeEvents(), Calls{"oppLeft"});
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 1);
    EXPECT_TRUE(ann.players().others().empty());
}

// Bob leaves from inside the call that tells his host of the end. Ann must still get the result,
// and get it before she hears that he left, or she would take his leaving for a win.
TEST_F(Match, AMasterWhoLeavesAtOnceStillHandsOverTheResult) {
    start();
    bob.host.react = [&](const std::string& call) {
        if (call.starts_with("gameEnded")) {
            bob.game().leaveGame();
        }
    };
    say(bob, "goal");
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"gameEnded LOOSE 0", "opponentLeft"}));
}

TEST_F(Match, AMasterWhoLeavesAsTheStateChangesStillHandsOverTheResult) {
    start();
    // The state changes before the host hears of the end, so this leaves even earlier than a host
    // could. The result has to be on its way to Ann, and credited to Bob, all the same.
    const Handle listener = bob.game().on(GameEvent::STATE_CHANGED, [&](const GameEvent&) {
        if (bob.game().state() == GameManager::RESULTSCREEN) {
            bob.game().leaveGame();
        }
    });
    say(bob, "goal");
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"gameEnded LOOSE 0", "opponentLeft"}));
    EXPECT_EQ(bob.players().GetMe()->gamesWon(), 1);
}

// Bob's leaving gives Ann the win, and she logs out inside the very call that reports it. The win
// is read after a new login, so it must have been recorded before her connection closed.
TEST_F(Match, AGuestWhoLogsOutAtOnceIsStillCreditedWithTheAbandonedMatch) {
    start();
    ann.host.react = [&](const std::string& call) {
        if (call.starts_with("gameEnded")) {
            ann.connector.disconnect();
        }
    };
    bob.connector.disconnect();
    arena.settle();
    ann.logIn("Ann");
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 1);
}

// Bob declares Ann absent, which wins him the match and takes him straight to IDLE, past the
// result screen. Ann is in fact still connected and is told that she lost.
TEST_F(Match, AnOpponentWhoDoesNotAnswerLoses) {
    start();
    bob.game().oppDoesNotAnswer();
    arena.settle();
    EXPECT_EQ(bob.game().state(), GameManager::IDLE);
    EXPECT_EQ(bob.host.takeCalls(), (Calls{"gameEnded WIN 0", "opponentLeft"}));
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"gameEnded LOOSE 0", "opponentLeft"}));
}

// Neither challenge has arrived when the other is posted, so both players challenge and neither
// has accepted.
TEST_F(Match, TwoWhoQuickStartAtTheSameMomentGetTheirMatch) {
    ann.game().QuickStart();
    bob.game().QuickStart();
    arena.settle();
    expectOneMatchBetweenThem();
}

// Here two invitations cross, each from a player who is starting a game of their own. One has to
// give way, or both would refuse, or two matches would start.
TEST_F(Match, TwoWhoAcceptEachOtherAtTheSameMomentGetTheirMatch) {
    bob.game().acceptChallenge(ann.id());
    ann.game().acceptChallenge(bob.id());
    arena.settle();
    expectOneMatchBetweenThem();
}

TEST_F(Match, ACrowdThatQuickStartsAtOnceIsPairedOff) {
    // A list builds each client in place and does not move it when it grows.
    std::list<TestClient> crowd;
    std::map<std::string, std::string> opponents;
    for (int i = 0; i < 12; ++i) {
        crowd.emplace_back(arena, "Fan" + std::to_string(i));
    }
    for (TestClient& fan : crowd) {
        fan.game().QuickStart();
    }
    arena.pass(11'000);
    for (TestClient& fan : crowd) {
        EXPECT_EQ(fan.game().state(), GameManager::PLAYING);
        // This counts the starts and ends that a fan's host was told of. A fan whose first match
        // broke up and who was paired again would have more than 1.
        EXPECT_EQ(std::ranges::count_if(fan.host.takeCalls(),
                                        [](const std::string& call) { return call.starts_with("game"); }),
                  1);
        opponents[fan.id()] = fan.game().oppId();
    }
    for (const auto& [id, opponent] : opponents) {
        // The pairing must hold in both directions: if Fan0 names Fan3, then Fan3 must name Fan0.
        // An opponent from outside the crowd is not in the map, and `at` throws. Ann and Bob are
        // in the arena but do not search.
        EXPECT_EQ(opponents.at(opponent), id);
    }
}

TEST_F(Match, ChallengesAddUpAndMeetingOnesStartAMatch) {
    TestClient cy(arena, "Cy");
    const PlayerPtr bobSeenByAnn = ann.players().GetPlayerByName("Bob");
    const PlayerPtr cySeenByAnn = ann.players().GetPlayerByName("Cy");
    // The second call must add Cy to those challenged and not replace Bob, which Bob's list shows
    // after the settle.
    ann.game().challengePlayers({bobSeenByAnn});
    ann.game().challengePlayers({cySeenByAnn});
    arena.settle();
    EXPECT_EQ(bob.players().GetChallengingPlayers().size(), 1U);

    // Taking back Cy's challenge leaves Bob's in place. The match below depends on it.
    ann.game().removeChallenges({cySeenByAnn});
    arena.settle();
    EXPECT_TRUE(cy.players().GetChallengingPlayers().empty());

    // Bob does not accept anything; he challenges Ann in turn. Two challenges that meet are enough
    // to start.
    bob.game().challengePlayers({bob.players().GetPlayerByName("Ann")});
    arena.settle();
    expectOneMatchBetweenThem();
}

// The refusal costs Ann nothing: her match goes on and her host is not told. Cy must be free again
// at once, without waiting for the time-out.
TEST_F(Match, APlayerInAMatchRefusesAnInvitation) {
    start();
    TestClient cy(arena, "Cy");
    cy.game().acceptChallenge(ann.id());
    EXPECT_EQ(cy.game().state(), GameManager::INITIATING_GAME);
    arena.settle();
    EXPECT_EQ(cy.game().state(), GameManager::IDLE);
    EXPECT_EQ(ann.host.takeCalls(), Calls{});

    // Recording starts after the refusal, so the list stays empty unless the state changes again.
    // The 4000 ms go past the 3000 ms after which an unanswered invitation is given up.
    cy.record(cy.game(), GameEvent::STATE_CHANGED);
    cy.connector.chatManager().sendPublicChatMessage("anyone?");
    arena.pass(4000);
    EXPECT_EQ(cy.takeEvents(), Calls{}) << "it fails once, and not again at the time-out";
    EXPECT_EQ(ann.connector.chatManager().publicMessages().size(), 1U) << "chat goes to the lobby again";
}

TEST_F(Match, AnUnansweredInvitationTimesOutAndItsExpirySparesTheNextMatch) {
    // A bare client does not react to an invitation, so neither an acceptance nor a refusal comes
    // back.
    BareClient sleeper(arena, "Sleeper");
    sleeper.send(request::joinRoom("Lobby 1"));
    ann.game().acceptChallenge(std::to_string(sleeper.id()));
    // 2900 ms is still waiting and 3000 ms is given up, which pins the time-out from both sides.
    arena.pass(2900);
    EXPECT_EQ(ann.game().state(), GameManager::INITIATING_GAME);
    arena.pass(100);
    EXPECT_EQ(ann.game().state(), GameManager::IDLE);

    // The old invitation may still run out at the server while Ann plays Bob. The 15 s that pass
    // in the helper cover that moment.
    ann.game().acceptChallenge(bob.id());
    arena.settle();
    expectOneMatchBetweenThem();
}

TEST_F(Match, AnInvitationToAnythingButTheOwnersGameRoomLeavesThePlayerFree) {
    BareClient rogue(arena, "Rogue");
    rogue.send(request::joinRoom("Lobby 1"));
    // Rogue creates this room, though its variables name Bob as the owner and Ann as the guest.
    // Variables alone must not make it Bob's game room.
    rogue.send(request::createRoom({"Forged", "games", 2, {{"owner", bob.id()}, {"guest", ann.id()}}}));
    // These are rooms of the wrong kind, a game room with a false owner and a room that does not
    // exist. Ann must neither change her state nor leave her lobby for one of them.
    for (const char* room : {"Matchmaking", "Lobby 2", "Forged", "Nowhere"}) {
        rogue.send(request::invite(std::stoi(ann.id()), 10, {{"roomName", room}}, 1));
        EXPECT_EQ(ann.game().state(), GameManager::IDLE) << room;
        EXPECT_EQ(ann.connector.serverManager().currentServer(), "Lobby 1") << room;
    }
    ann.host.takeCalls();
    // Ann can still play after four such invitations, so none of them left something pending that
    // would block a start.
    start();
}

TEST_F(Match, OnlyTheCurrentOpponentHasASay) {
    // Sends each kind of message that could move a match, and returns what the receiver's host was
    // told. An empty list means that all five were ignored.
    const auto meddle = [&](TestClient& from, TestClient& to) {
        from.transport().gameCommand(to.id(), TestLogic::say("goal"));
        from.transport().gameStatusUpdate(to.id(), TestLogic::say("forged"));
        from.transport().sendSurrender(to.id());
        from.transport().gameEnded(to.id(), from.id());
        from.transport().playAgain(to.id());
        arena.settle();
        return to.host.takeCalls();
    };
    start();
    TestClient cy(arena, "Cy");
    EXPECT_EQ(meddle(cy, ann), Calls{});
    EXPECT_EQ(meddle(cy, bob), Calls{});
    // The match is over now but its players are still at the result. A stranger must not get in a
    // request for a rematch there either.
    say(ann, "goal");
    ann.host.takeCalls();
    EXPECT_EQ(meddle(cy, ann), Calls{});

    ann.game().leaveGame();
    // Bob was Ann's opponent a moment ago. Once she plays a bot, his messages must count as little
    // as Cy's.
    ann.game().startSinglePlayer(std::make_shared<Player>("0", "bot", false, false, false));
    arena.settle();
    ann.host.takeCalls();
    EXPECT_EQ(meddle(bob, ann), Calls{}) << "nor has the last opponent";
    EXPECT_EQ(ann.game().state(), GameManager::PLAYING);
}

TEST_F(Match, AGuestCannotDeclareItselfTheWinnerButWinsWhenTheMasterWalksOut) {
    start();
    // Ann is the guest: Bob's logic decides. She claims the match to him and to the server.
    ann.transport().gameStatusUpdate(bob.id(), TestLogic::say("Ann wins"));
    ann.transport().gameEnded(bob.id(), ann.id());
    ann.transport().informServerGameEnded(ann.id(), bob.id(), ann.id());
    arena.settle();
    // Bob's host hears nothing and his match goes on: neither the forged status nor the claimed
    // end gets past the roles.
    EXPECT_EQ(bob.host.takeCalls(), Calls{});
    EXPECT_EQ(bob.game().state(), GameManager::PLAYING);
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 0);
    EXPECT_EQ(bob.players().GetMe()->gamesLost(), 0);

    // The claim has not used up the match. Bob's goal still ends it, and he is the one who is
    // credited.
    say(bob, "goal");
    EXPECT_EQ(ann.host.takeCalls(), Calls{"gameEnded LOOSE 0"});
    EXPECT_EQ(bob.players().GetMe()->gamesWon(), 1);

    ann.game().playAgain();
    bob.game().playAgain();
    arena.settle();
    // This time the master walks out of a running match. Nobody is left to decide it, so the win
    // goes to Ann and the loss to Bob.
    bob.game().leaveGame();
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), (Calls{"gameStarted Bob", "opponentLeft", "gameEnded WIN 0"}));
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 1);
    EXPECT_EQ(bob.players().GetMe()->gamesLost(), 1);
}

TEST_F(Match, NeitherTheGuestNorAStrangerStartsAMatchAtTheServer) {
    start();
    say(bob, "goal");
    // Returns a fresh copy of the account on each call, so the values read before and after a step
    // can be compared.
    const auto account = [&](const std::string& name) { return *arena.server.findAccount("fb#" + name); };
    // Energy is spent when the server accepts a start. It is read after the real match, so a
    // further start would show as a lower number.
    const int annEnergy = account("Ann").energy;
    const int bobEnergy = account("Bob").energy;
    // Ann, the guest, and Eve from the lobby start matches of their own that seat the two again.
    ann.transport().informServerGameStarted(ann.id(), bob.id());
    const std::string lobby = ann.connector.serverManager().currentServer();
    BareClient eve(arena, "Eve");
    eve.send(request::joinRoom(lobby));
    eve.send(request::extension("gameStarted", {{"player1", eve.id()}, {"player2", std::stoi(ann.id())}}, lobby));
    EXPECT_EQ(account("Ann").energy, annEnergy);
    EXPECT_EQ(account("Bob").energy, bobEnergy);

    // With the master gone, Ann would be the one to end a match that she had started.
    bob.game().leaveGame();
    arena.settle();
    ann.transport().informServerGameEnded(ann.id(), bob.id(), ann.id());
    arena.settle();
    // The goal is all that counts: one win for Bob and one loss for Ann. A claim accepted at the
    // end would have given her a win.
    EXPECT_EQ(account("Ann").matches.won, 0);
    EXPECT_EQ(account("Ann").matches.lost, 1);
    EXPECT_EQ(account("Bob").matches.won, 1);
    EXPECT_EQ(account("Bob").matches.lost, 0);
}

TEST_F(Match, APlayerIsInOneMatchAtTheServerAtATime) {
    // Cy is in the game rooms of Eve and Dan at once.
    BareClient eve(arena, "Eve");
    BareClient dan(arena, "Dan");
    BareClient cy(arena, "Cy");
    for (const char* room : {"Eve vs Cy", "Dan vs Cy"}) {
        (room[0] == 'E' ? eve : dan).send(request::createRoom({room, "games", 2, {}, {}}));
        cy.send(request::joinRoom(room));
    }
    // The master reports a start in the given room, and Cy's energy afterwards is returned. A
    // start that does not count for Cy leaves the number as it was.
    const auto startIn = [&](BareClient& master, const char* room) {
        master.send(request::extension("gameStarted", {{"player1", master.id()}, {"player2", cy.id()}}, room));
        return arena.server.findAccount("fb#Cy")->energy;
    };
    // A first match fills up the energy, and then takes its share.
    const int full = 10;
    // Cy's energy goes 10 to 9 with Eve's match, and stays at 9 for the repeated report and for
    // Dan's start.
    EXPECT_EQ(startIn(eve, "Eve vs Cy"), full - 1);
    EXPECT_EQ(startIn(eve, "Eve vs Cy"), full - 1) << "once for a match";
    EXPECT_EQ(startIn(dan, "Dan vs Cy"), full - 1) << "Cy plays Eve's";
    EXPECT_EQ(arena.server.findAccount("fb#Dan")->energy, full - 1);

    // With Eve's match ended, Cy is free, and the same report from Dan that did not count before
    // now takes the energy from 9 to 8.
    eve.send(request::extension("gameEnded", {{"player1", eve.id()}, {"player2", cy.id()}, {"winner", cy.id()}}));
    EXPECT_EQ(arena.server.findAccount("fb#Cy")->matches.won, 1) << "Eve's match was Cy's";
    EXPECT_EQ(startIn(dan, "Dan vs Cy"), full - 2);

    // Nobody ends that one, and a room of the same name holds another match.
    for (BareClient* player : {&dan, &cy}) {
        player->send(request::leaveRoom("Dan vs Cy"));
    }
    // The new room bears the old name, so a start must not be recognised as a repetition by the
    // name alone. It counts, and 8 becomes 7.
    dan.send(request::createRoom({"Dan vs Cy", "games", 2, {}, {}}));
    cy.send(request::joinRoom("Dan vs Cy"));
    EXPECT_EQ(startIn(dan, "Dan vs Cy"), full - 3);
}

TEST_F(Match, ALoginNameDoesNotPassForAUserId) {
    // The added player has the id 40 and the login name "12". A lookup by id must not find that
    // player under the name, even though the name looks like an id.
    ann.players().addPlayer(std::make_shared<Player>("40", "12", false, false, false));
    EXPECT_EQ(ann.players().GetMatchMakePlayer("12"), nullptr);
    EXPECT_EQ(ann.players().GetMatchMakePlayer(bob.id()), ann.players().GetPlayerByName("Bob"));
}

// A request alone starts nothing. It waits with the asked player, and accepting it both starts the
// match and takes it off the list.
TEST_F(Match, TrainingStartsWhenTheAskedPlayerAsksBack) {
    bob.record(bob.game(), GameManager::TRAININGS_REQUEST_UPDATE);
    ann.game().requestTrainingsMatch(bob.id());
    arena.settle();
    EXPECT_EQ(bob.takeEvents(), Calls{"trainingsRequestUpdate"});
    ASSERT_EQ(bob.game().getTrainingsRequests().size(), 1U);

    bob.game().acceptTrainingsMatch(ann.id());
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), Calls{"gameStarted Bob training"});
    EXPECT_EQ(bob.host.takeCalls(), Calls{"gameStarted Ann training"});
    EXPECT_TRUE(bob.game().getTrainingsRequests().empty());
}

TEST_F(Match, AFailedTrainingForgetsTheRequest) {
    ann.game().requestTrainingsMatch(bob.id());
    // Ann asks Bob and then begins a bot game, so she is busy when he accepts. The request is
    // dropped with the failure and cannot be accepted a second time.
    ann.game().startSinglePlayer(std::make_shared<Player>("0", "bot", false, false, false));
    arena.settle();
    bob.record(bob.game(), GameManager::ROOM_JOIN_FAILED);
    bob.game().acceptTrainingsMatch(ann.id());
    arena.settle();
    EXPECT_EQ(bob.takeEvents(), Calls{"roomJoinFailed"});
    EXPECT_TRUE(bob.game().getTrainingsRequests().empty());
}

TEST_F(Match, ATrainingCutShortByALogoutDoesNotBlockTheNext) {
    ann.game().requestTrainingsMatch(bob.id());
    arena.settle();
    ann.game().startSinglePlayer(std::make_shared<Player>("0", "bot", false, false, false));
    // Nothing settles between the acceptance and the logout, so Bob goes while his training is
    // still being set up. After the new login his own request must get through to Ann.
    bob.game().acceptTrainingsMatch(ann.id());
    bob.connector.disconnect();
    bob.logIn("Bob");

    ann.record(ann.game(), GameManager::TRAININGS_REQUEST_UPDATE);
    bob.game().requestTrainingsMatch(ann.id());
    arena.settle();
    EXPECT_EQ(ann.takeEvents(), Calls{"trainingsRequestUpdate"});
}

TEST_F(Match, MatchmakingPairsAcrossLobbiesOnceBothRangesReach) {
    bob.connector.serverManager().changeServer("Lobby 2");
    arena.settle();
    // The two values are 40 apart. Bob starts at 3.5 s and has a range of 50 from 5.5 s on, but
    // Ann does not look again before 6 s. So 5.9 s is too early, and 6 s makes the match.
    ann.game().balancedMatchFinding(100);
    arena.pass(3500);
    bob.game().balancedMatchFinding(140);
    // Ann's range is wide by now, but the smaller decides: Bob's is 50 after two seconds, and Ann looks at 6 s.
    arena.pass(2400);
    EXPECT_EQ(ann.game().state(), GameManager::IDLE);
    arena.pass(100);
    EXPECT_EQ(ann.logic.matches, 1) << "the lower id invites";
    expectOneMatchBetweenThem();
}

TEST_F(Match, MatchmakingGivesUpForABotGame) {
    ann.record(ann.game(), GameManager::STOP_MATCH_MAKING, GameEvent::MATCHMAKING_FAILED);
    ann.game().balancedMatchFinding(100);
    // The values are 501 apart, which stays out of reach for the whole search. Nothing is reported
    // at 20.9 s, and at 21 s the search ends.
    bob.game().balancedMatchFinding(601);
    arena.pass(20'900);
    EXPECT_EQ(ann.takeEvents(), Calls{});
    arena.pass(100);
    EXPECT_EQ(ann.takeEvents(), (Calls{"stopMatchMaking", "stopMatchMaking", "matchmakingFailed"}));

    // The bot bears Bob's id. Ann's opponent must be this very object and not the real Bob, and
    // the match must not enter his record.
    const auto bot = std::make_shared<Player>(bob.id(), "bot", false, false, false);
    ann.game().startSinglePlayer(bot, /*inServerRoom=*/true);
    arena.settle();
    EXPECT_EQ(ann.game().getOpponent(), bot);
    // The end is reported after a single settle, and Ann's win still counts at the server.
    ann.game().gameEnded(ann.id());
    arena.settle();
    EXPECT_EQ(ann.host.takeCalls(), Calls{}) << "the host runs a bot game itself";
    EXPECT_EQ(ann.players().GetMe()->gamesWon(), 1) << "the start was held until the room existed";
    EXPECT_EQ(bob.players().GetMe()->gamesPlayed(), 0);
}

TEST_F(Match, MatchmakingIsCancelledByASecondStartAndSurvivesAFailedChallenge) {
    ann.record(ann.game(), GameEvent::MATCHMAKING_FAILED);
    bob.record(bob.game(), GameEvent::MATCHMAKING_FAILED);
    ann.game().balancedMatchFinding(0);
    bob.game().balancedMatchFinding(5000);
    arena.pass(1000);
    // A second call while searching stops the search and does not begin another. A new one from 1
    // s on would give up at 22 s, just when this test ends, and show as an event.
    ann.game().balancedMatchFinding(0);
    // No player has this id, so the challenge fails. Bob's search goes on regardless and gives up
    // in its own time.
    bob.game().acceptChallenge("999");
    arena.pass(21'000);
    EXPECT_EQ(ann.takeEvents(), Calls{});
    EXPECT_EQ(bob.takeEvents(), Calls{"matchmakingFailed"});
}

TEST_F(Match, MatchmakingPausesWhileThePingIsHigh) {
    // Without the regular pings, the one sent here stays the last and the mean does not change
    // during the test.
    ann.transport().setKeepAlive(false);
    ann.transport().Ping();
    // The clock moves before the answer is handled, so the ping takes 1200 ms. With 0 from the
    // login, the mean is (0 + 1200) / 2 = 600.
    platform.clock.advance(1200);
    arena.settle();
    EXPECT_EQ(ann.transport().overallPing(), 600) << "the mean with the login's ping";

    ann.record(ann.game(), GameManager::PING_IS_TO_HEIGH, GameEvent::MATCHMAKING_FAILED);
    ann.game().balancedMatchFinding(0);
    arena.pass(25'000);
    // One complaint at the start and one for each of the 25 s make 26. The search has not failed,
    // although 25 s is longer than the 21 s after which it otherwise gives up.
    EXPECT_EQ(ann.takeEvents(), Calls(26, "pingIsToHeigh"));
}

} // namespace

} // namespace brisvale::test
