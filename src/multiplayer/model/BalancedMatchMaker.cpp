/*
 * Searches for an opponent of similar strength in a shared server room and settles for a bot if
 * none turns up. A search runs through the states idle, room requested, joining, joined and
 * waiting for the match, driven by the events of `ServerManager`. Once in the room, a timer widens
 * the accepted difference every second, and each scan looks through the players and announces the
 * own value and range. The handlers check the state first, so events that come at the wrong moment
 * change nothing.
 */
#include "multiplayer/model/BalancedMatchMaker.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace brisvale::multiplayer {
namespace {

constexpr double TICK_MS = 1000;
constexpr int RANGE_STEP = 25;
// With a good ping the range grows 0, 25, 50 and so on; 500 is still searched, and the 21st tick
// reaches 525 and ends the search.
constexpr int MAX_RANGE = 500;
constexpr double MAX_PING_MS = 500;

} // namespace

BalancedMatchMaker::BalancedMatchMaker(Connector& connector) : _connector(connector) {
    ServerManager& servers = connector.serverManager();
    _listeners += servers.on(ServerEvent::MATCHMAKEROOMID_UPDATE, [this](const ServerEvent&) { onRoomNamed(); });
    _listeners += servers.on(ServerEvent::MATCHMAKEROOM_JOINED, [this](const ServerEvent&) { onRoomJoined(); });
    _listeners += servers.on(ServerEvent::MATCHMAKEROOM_LEFT, [this](const ServerEvent&) { onRoomLeft(); });
}

void BalancedMatchMaker::startMatchMake(int playerValue) {
    trace(fmt::format("Start Match Make playerValue  = {}", playerValue));
    _value = playerValue;
    // A call during a search ends that search and starts no other. `restartSearch` therefore
    // resets first, so that this test lets it through.
    if (_state != STATE_IDEL) {
        reset();
        return;
    }
    // A slow connection is reported, but does not keep the search from starting.
    pingIsGood();
    trace("get MatchMake Room");
    _state = STATE_REQUEST_MATCHMAKE_ROOM;
    // If no room is known yet, the search rests in the request state until `onRoomNamed` takes it
    // on.
    if (const std::string room = _connector.serverManager().getMatchMakeRoomID(); !room.empty()) {
        trace("-----> MatchMakeRoom found = " + room);
        join(room);
    }
}

void BalancedMatchMaker::restartSearch() {
    // The timer was stopped when the invite went out. Here it resumes with the range reached so
    // far, without leaving the room.
    if (_state == STATE_WAIT_FOR_MATCHSTART) {
        startTimer();
    } else {
        reset();
        startMatchMake(_value);
    }
}

void BalancedMatchMaker::stopMatchMaking() {
    reset();
    _connector.gameManager().dispatch(GameManager::STOP_MATCH_MAKING);
}

void BalancedMatchMaker::onRoomNamed() {
    if (_state == STATE_REQUEST_MATCHMAKE_ROOM) {
        const std::string room = _connector.serverManager().getMatchMakeRoomID();
        trace("---> matchMakeRoomID = " + room);
        join(room);
    }
}

void BalancedMatchMaker::onRoomJoined() {
    if (_state == STATE_WAIT_FOR_JOIN_MATCHMAKE_ROOM) {
        trace("---> JOINED Matchmaking Room");
        _state = STATE_JOINED_MATCHMAKE_ROOM;
        // The first scan runs at once and accepts only an equal value.
        _range = 0;
        startTimer();
        scan();
    }
}

void BalancedMatchMaker::onRoomLeft() {
    // A restarted search leaves and rejoins in one go. The news of that leaving must not end the new search.
    if (_state != STATE_WAIT_FOR_JOIN_MATCHMAKE_ROOM) {
        _state = STATE_IDEL;
        _timer.cancel();
    }
}

void BalancedMatchMaker::join(const std::string& room) {
    _connector.serverConnector().joinServer(room);
    _state = STATE_WAIT_FOR_JOIN_MATCHMAKE_ROOM;
}

void BalancedMatchMaker::startTimer() {
    if (!_timer.active()) {
        _timer = _connector.platform().scheduler.every(TICK_MS, [this] { tick(); });
    }
}

void BalancedMatchMaker::tick() {
    // A slow connection skips the whole step: the range stays, nothing is announced, and the wait
    // for a bot grows longer.
    if (pingIsGood()) {
        _range += RANGE_STEP;
        scan();
    }
}

void BalancedMatchMaker::scan() {
    ServerInterface& transport = _connector.serverConnector();
    const Players candidates = _connector.playerManager().getMatchMakePlayerList(&transport).value_or(Players{});
    const std::string myId = _connector.playerManager().myId();
    trace(" --lookForFittingOpponent ");
    trace(fmt::format("---> my playerValue = {} - matchMakingRange = {}", _value, _range));
    for (const PlayerPtr& candidate : candidates) {
        trace(fmt::format("player = {}({}) playerValue = {} - matchMakingRange = {}", candidate->displayName(),
                          candidate->userId(), candidate->playerValue(), candidate->matchMakingRange()));
        if (candidate->userId() == myId || !fits(*candidate)) {
            continue;
        }
        // Both sides compare the ids as texts, so exactly one of them invites.
        if (candidate->userId() > myId) {
            // As texts "9" is greater than "10", so player 10 invites player 9. The timer stops
            // first, so no further tick widens the range while the match is pending.
            trace("----> found match");
            _timer.cancel();
            _state = STATE_WAIT_FOR_MATCHSTART;
            transport.sendMatchInvite(candidate->userId());
        }
        // Only the first fitting candidate counts. If its id is the smaller one, this side sends
        // no invite and leaves that to the other.
        break;
    }
    if (_range > MAX_RANGE) {
        stopMatchMaking();
        _connector.gameManager().BotGameStart();
    } else {
        transport.sendMatchMakeData(_value, _range);
    }
    trace(std::string(48, '-'));
}

bool BalancedMatchMaker::fits(const Player& candidate) const {
    // The smaller range decides, so both sides must accept the difference: values 100 and 140 with
    // ranges 50 and 25 do not fit, as 40 is above 25, but do once the 25 has grown to 50. The
    // 64-bit subtraction cannot overflow for distant values.
    return std::abs(std::int64_t{candidate.playerValue()} - _value) <= std::min(candidate.matchMakingRange(), _range);
}

bool BalancedMatchMaker::pingIsGood() {
    const double ping = _connector.serverConnector().overallPing();
    trace("onPingCheck: " + numberText(ping));
    if (ping > MAX_PING_MS) {
        _connector.gameManager().pingIsToHeigh();
    }
    return ping <= MAX_PING_MS;
}

void BalancedMatchMaker::reset() {
    // The state turns idle before the room is left, so news that arrives during the leaving finds
    // no search to carry on.
    _state = STATE_IDEL;
    _connector.serverManager().leaveMatchMakerRoom();
    _timer.cancel();
}

void BalancedMatchMaker::trace(std::string message) const {
    _connector.traceManager().addTrace(std::move(message), "Matchfinder");
}

} // namespace brisvale::multiplayer
