/*
 * Records the framework's calls as short texts and plays a tiny match by relaying commands or
 * naming a winner. For each match init must come before the players join, as it empties the list
 * that the joins fill. Both players must be there before one of them can be defeated.
 */
#include "multiplayer_support/TestHost.h"

#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/GameResult.h"
#include "multiplayer/model/Player.h"

#include <utility>

namespace brisvale::test {

using namespace multiplayer;

std::vector<std::string> TestHost::takeCalls() {
    return std::exchange(_calls, {});
}

void TestHost::gameStarted(const PlayerPtr& opponent, bool training) {
    note("gameStarted " + (opponent ? opponent->displayName() : "nobody") + (training ? " training" : ""));
}

void TestHost::gameEnded(int result, int reason) {
    // Any result other than WIN and LOOSE is written down as a draw.
    const char* name = result == GameResult::WIN ? "WIN " : result == GameResult::LOOSE ? "LOOSE " : "DRAW ";
    note(std::string("gameEnded ") + name + std::to_string(reason));
}

void TestHost::note(const std::string& call) {
    // Written down before react runs, so a reaction that takes the calls gets this one too.
    _calls.push_back(call);
    if (react) {
        react(call);
    }
}

GameObject TestLogic::say(const std::string& text) {
    GameObject message;
    message.putString("text", text);
    return message;
}

void TestLogic::init(GameManager& manager) {
    _manager = &manager;
    _players.clear();
    ++matches;
}

void TestLogic::gameCommand(const std::string& senderId, const GameObject& command) {
    if (command.getString("text") == "goal") {
        _manager->gameEnded(senderId, 7);
    } else {
        _manager->gameStatusUpdate(say(senderId + ":" + command.getString("text")), _players);
    }
}

void TestLogic::defeat(const std::string& userId) {
    // Names the other player as winner: if the first of the two is defeated, index 1 wins,
    // otherwise index 0. An id that is neither player's therefore makes the first one win.
    _manager->gameEnded(_players[_players[0]->userId() == userId ? 1 : 0]->userId());
}

} // namespace brisvale::test
