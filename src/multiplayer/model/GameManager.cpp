/*
 * Runs a match as a state machine, from the search through play to the result and a rematch. Calls
 * from the host and messages from the transport meet here, and most of them are checked against
 * the state first. Where this side is master and has a game logic, that logic receives both
 * players' commands and its verdicts go out to the opponent; otherwise commands are sent across
 * and the opponent's statuses and end are accepted. Matches against a bot share the state but skip
 * the opponent's messages and the rematch.
 */
#include "multiplayer/model/GameManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/BalancedMatchMaker.h"
#include "multiplayer/model/DataError.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameResult.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/IGameLogic.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/TraceManager.h"

#include <fmt/core.h>

namespace brisvale::multiplayer {

GameManager::GameManager(Connector& connector) : _connector(connector), _trainings(connector) {}

// Defined here because the header only forward-declares `BalancedMatchMaker`, and destroying the
// `unique_ptr` needs the complete type.
GameManager::~GameManager() = default;

// Once a logic is set, any further call throws, even one passing null. The pointer is not owned.
void GameManager::setGameLogicImplementation(IGameLogic* logic) {
    if (_logic != nullptr) {
        throw DataError(DataError::GAMELOGIC_ALREADY_SET);
    }
    _logic = logic;
}

PlayerPtr GameManager::getOpponent() const {
    return _bot ? _bot : _connector.playerManager().GetMatchMakePlayer(_oppId);
}

void GameManager::init() {
    // A training that a lost connection cut short would otherwise stay accepted, and block every later one.
    _trainings.setAcceptTraining(false);
    setState(IDLE);
}

// Dropping `_master` also switches `withLogic()` off until `setMaster` is called again; the
// installed logic itself stays.
void GameManager::reset(bool connecting) {
    setState(connecting ? CONNECTING : IDLE);
    _oppId.clear();
    _oppWantsPlayAgain = _iWantPlayAgain = _quickStart = _master = false;
    transport().setPlaying(false);
    removeQuickStart();
}

// Finding an opponent

void GameManager::QuickStart() {
    if (_state != IDLE) {
        // During a match or on its result screen the host is told that the quick start is off.
        // While connecting or setting up a game, the call is dropped silently.
        if (_state == PLAYING || _state == RESULTSCREEN) {
            host().setQuickStartStatus(false);
        }
        return;
    }
    _bot.reset();
    _quickStart = true;
    setState(IDLE);
    // A waiting challenger is taken before the lobby is challenged. `_quickStart` stays set
    // meanwhile, so that `acceptFailed` can resume the search.
    if (const Players challengers = _connector.playerManager().GetChallengingPlayers(); !challengers.empty()) {
        acceptChallenge(challengers.front()->userId());
        return;
    }
    transport().QuickStart();
    host().setQuickStartStatus(true);
}

void GameManager::removeQuickStart() {
    _quickStart = false;
    transport().removeQuickStart();
    host().setQuickStartStatus(false);
}

// `QuickStart` does nothing outside `IDLE`, so callers must set that state first.
void GameManager::resumeQuickStart() {
    if (_quickStart) {
        QuickStart();
    }
}

void GameManager::challengePlayers(const Players& players) {
    if (_state == IDLE) {
        transport().challengePlayers(players);
    }
}

void GameManager::removeChallenges(const Players& players) {
    transport().removeChallenges(players);
}

void GameManager::acceptChallenge(const std::string& userId) {
    // Lets only one acceptance run at a time; a second challenger is ignored until the state
    // changes.
    if (_state != INITIATING_GAME) {
        setState(INITIATING_GAME);
        transport().acceptChallenge(userId);
    }
}

void GameManager::receiveChallenge(const std::string& userId) {
    trace("challengeReceived by " + userId);
    const PlayerPtr challenger = _connector.playerManager().GetPlayerById(userId);
    // Accepts without asking if a quick start is running, even from an unknown id. Otherwise the
    // challenger must be a known player whose `isChallenged()` holds.
    if (_state == IDLE && (_quickStart || (challenger && challenger->isChallenged()))) {
        acceptChallenge(userId);
    }
}

void GameManager::invitationRunning(bool running) {
    setState(running ? INITIATING_GAME : IDLE);
    if (!running) {
        resumeQuickStart();
    }
}

void GameManager::acceptFailed(const std::string& /*userId*/, bool training) {
    setState(IDLE);
    if (training) {
        _trainings.setAcceptTraining(false);
        dispatch(ROOM_JOIN_FAILED);
        // Tests the pointer rather than calling `matchMaker()`, which would create a searcher just
        // to stop it.
        if (_matchMaker) {
            _matchMaker->stopMatchMaking();
        }
    } else if (_matchMaker) {
        _matchMaker->restartSearch();
    }
    resumeQuickStart();
}

void GameManager::requestTrainingsMatch(const std::string& userId) {
    trace("--> GameManager -> requestTrainingsMatch");
    if (_state == IDLE) {
        _trainings.requestTrainingsMatch(userId);
    }
}

void GameManager::recivedTrainingsRequest(const std::string& userId) {
    _trainings.recivedTrainingsRequest(userId);
    dispatch(TRAININGS_REQUEST_UPDATE);
}

void GameManager::balancedMatchFinding(int playerValue) {
    matchMaker().startMatchMake(playerValue);
}

void GameManager::endBalancedMatchFinding() {
    matchMaker().stopMatchMaking();
}

void GameManager::BotGameStart() {
    removeQuickStart();
    _oppWantsPlayAgain = _iWantPlayAgain = false;
    transport().setPlaying(true);
    endBalancedMatchFinding();
    _trainings.reset();
    setState(IDLE);
    // Raised last: a listener may call `startSinglePlayer` at once, and the `PLAYING` it sets must
    // not be overwritten by the `IDLE` above.
    GameEvent(GameEvent::MATCHMAKING_FAILED).dispatchOn(*this);
}

void GameManager::isEveryOneAliveInMyRooms() {
    transport().sendAliveCheck();
}

// The match

void GameManager::GameStart(std::string opponentId, bool training) {
    // The id is taken by value because a rematch passes `_oppId` itself.
    _oppId = std::move(opponentId);
    removeQuickStart();
    _oppWantsPlayAgain = _iWantPlayAgain = false;
    const PlayerPtr opponent = _connector.playerManager().GetMatchMakePlayer(_oppId);
    host().gameStarted(opponent, training);
    transport().setPlaying(true);
    // Only the master sets up the logic and reports the start, so the server is not told twice.
    // The logic is initialised before the players join, the local one first.
    if (withLogic()) {
        _logic->init(*this);
        _logic->playerJoined(_connector.playerManager().GetMe());
        _logic->playerJoined(opponent);
        transport().informServerGameStarted(myId(), _oppId);
    }
    setState(PLAYING);
    endBalancedMatchFinding();
    _trainings.reset();
}

// With the logic here, the command goes straight into it. Otherwise it travels to the opponent,
// where `gameCommandReceived` hands it to the logic.
void GameManager::gameCommand(const GameObject& command) {
    if (withLogic()) {
        _logic->gameCommand(myId(), command);
    } else {
        transport().gameCommand(_oppId, command);
    }
}

void GameManager::gameCommandReceived(const std::string& senderId, const GameObject& command) {
    if (withLogic()) {
        _logic->gameCommand(senderId, command);
    }
}

void GameManager::gameStatusUpdate(const GameObject& status) {
    host().gameStatusUpdate(status);
    // The receiving side comes through here too, from `gameStatusReceived`, but has no active
    // logic then, so a status is never echoed back.
    if (withLogic()) {
        transport().gameStatusUpdate(_oppId, status);
    }
}

void GameManager::gameStatusReceived(const GameObject& status) {
    if (withLogic()) {
        trace("ignoring a status from the opponent: the logic here decides");
    } else {
        gameStatusUpdate(status);
    }
}

void GameManager::gameStatusUpdate(const GameObject& status, const Players& recipients) {
    // Over a copy: the host's answer may reach the logic, whose list this usually is.
    for (const PlayerPtr& recipient : Players(recipients)) {
        if (!recipient) {
            continue;
        }
        // Compares the shared records themselves, not their ids. Null entries are skipped above,
        // so a missing local player can't match one.
        if (recipient == _connector.playerManager().GetMe()) {
            host().gameStatusUpdate(status);
        } else {
            transport().gameStatusUpdate(recipient->userId(), status);
        }
    }
}

void GameManager::gameEnded(const std::string& winnerId, int reason) {
    trace(fmt::format("--------> gameEnded = winner = {} - reason = {}", winnerId, reason));
    // `finish` leaves `PLAYING`, so a second report of the same end is dropped here.
    if (_state != PLAYING) {
        return;
    }
    // Against a bot only the server and the state listeners learn of the end; the host gets no
    // `gameEnded` call.
    if (_singlePlayer) {
        transport().informServerGameEnded(myId(), _bot ? _bot->userId() : std::string(), winnerId);
        setState(RESULTSCREEN);
        return;
    }
    trace(fmt::format("winner: {} me: {} opp: {}", winnerId, myId(), _oppId));
    int result = GameResult::DRAW;
    // Seen by player "7" against "9", winner "7" is a win, "9" a loss, and "12" or an empty id a
    // draw. The empty checks keep a missing winner from matching an id that is itself empty.
    if (!winnerId.empty() && winnerId == myId()) {
        result = GameResult::WIN;
    } else if (!winnerId.empty() && winnerId == _oppId) {
        result = GameResult::LOOSE;
    }
    finish(winnerId, result, reason);
}

void GameManager::gameEndedReceived(const std::string& winnerId) {
    if (withLogic()) {
        trace("ignoring an end from the opponent: the logic here decides");
    } else {
        gameEnded(winnerId);
    }
}

void GameManager::oppDoesNotAnswer() {
    trace("--> oppDoesNotAnswer------------------------------");
    if (_state != PLAYING) {
        return;
    }
    // The win must be declared before leaving, since `leaveGame` clears `_master` and `finish`
    // would then send nothing.
    finish(myId(), GameResult::WIN, 0);
    leaveGame();
}

void GameManager::finish(const std::string& winnerId, int result, int reason) {
    // The end goes out before anybody here hears of it. An immediate `playAgain` or `leaveGame` would otherwise
    // overtake it, and the opponent would miss the rematch or take a lost match for a won one.
    if (withLogic()) {
        transport().gameEnded(_oppId, winnerId);
        transport().informServerGameEnded(myId(), _oppId, winnerId);
    }
    // The state changes before the host is called, because a `playAgain` from inside that call is
    // accepted only in `RESULTSCREEN`.
    setState(RESULTSCREEN);
    host().gameEnded(result, reason);
}

void GameManager::playerLeft(const std::string& userId) {
    trace("playerLeft: " + userId);
    // An offer from a player who has left must not let `playAgain` start a match.
    _oppWantsPlayAgain = false;
    host().opponentLeft();
    if (withLogic()) {
        _logic->playerLeft(userId);
    }
    if (_singlePlayer) {
        return;
    }
    // The logic has gone with the master, so the end is ours to declare: first to the server, as the host may leave.
    if (!_master && _logic != nullptr && _state == PLAYING) {
        // The ids are swapped compared with `finish`, so the master still comes first. `finish`
        // won't report again, as `withLogic()` is false on this side.
        transport().informServerGameEnded(_oppId, myId(), myId());
        gameEnded(myId());
    }
    if (userId != myId()) {
        GameEvent(GameEvent::OPPONENT_LEFT).dispatchOn(*this);
    }
}

// Both sides hear of it, but only the one with the active logic passes it on as
// `playerSurrendered`.
void GameManager::surrender() {
    transport().sendSurrender(_oppId);
    if (withLogic()) {
        _logic->playerSurrendered(myId());
    }
}

void GameManager::surrenderReceived() {
    host().opponentSurrendered();
    if (withLogic()) {
        _logic->playerSurrendered(_oppId);
    }
}

// A rematch needs both wishes. If A asks first, A sets `_iWantPlayAgain` and B notes
// `_oppWantsPlayAgain`. When B then asks, B sends its message and starts, and A starts on
// receiving it. `GameStart` clears both flags for the next round.
void GameManager::playAgain() {
    if (_state != RESULTSCREEN) {
        return;
    }
    transport().playAgain(_oppId);
    if (_oppWantsPlayAgain) {
        GameStart(_oppId, false);
    } else {
        _iWantPlayAgain = true;
    }
}

void GameManager::playAgainReceived() {
    if (_state != RESULTSCREEN) {
        return;
    }
    if (_iWantPlayAgain) {
        GameStart(_oppId, false);
        return;
    }
    _oppWantsPlayAgain = true;
    host().playAgainReceived();
    GameEvent(GameEvent::PLAY_AGAIN).dispatchOn(*this);
}

void GameManager::leaveGame() {
    transport().setPlaying(false);
    transport().leaveGame();
    _iWantPlayAgain = false;
    _master = false;
    setState(IDLE);
}

void GameManager::startSinglePlayer(PlayerPtr bot, bool inServerRoom) {
    removeQuickStart();
    // Read before the move below empties `bot`. A match without a bot reports an empty id.
    const std::string botId = bot ? bot->userId() : std::string();
    _bot = std::move(bot);
    setState(PLAYING);
    transport().setPlaying(true);
    // Starting again without `leaveSinglePlayer` in between requests no second room, though the
    // new match is still reported. The flag must therefore be set after this check.
    if (inServerRoom && !_singlePlayer) {
        transport().startSinglePlayerRoom();
    }
    _singlePlayer = true;
    if (inServerRoom) {
        transport().informServerGameStarted(myId(), botId);
    }
}

void GameManager::leaveSinglePlayer() {
    _singlePlayer = false;
    _bot.reset();
    transport().setPlaying(false);
    transport().leaveGame();
    setState(IDLE);
}

// Leagues

void GameManager::setPvPStats(GamePlayStats total, GamePlayStats current, BestOfStats mostGames, BestOfStats mostWins,
                              BestOfStats mostLosses) {
    // Stored before the notice goes out, so that listeners read the new figures; the ranking
    // setters below keep the same order.
    getPvPStats().setPvPStats(total, current, std::move(mostGames), std::move(mostWins), std::move(mostLosses));
    dispatch(PVP_STATS_UPDATE);
}

void GameManager::setPvPResultStats(const std::string& league, int result) {
    transport().setLigaResult(league, result);
}

PvPStatsManager& GameManager::getPvPStats() {
    return _pvpStats ? *_pvpStats : _pvpStats.emplace(transport());
}

void GameManager::setActRankingList(std::vector<RankListItem> page, int fullLength) {
    rankLists().setActSelectedRankList(std::move(page), fullLength);
    dispatch(RANKING_LIST_UPDATED);
}

void GameManager::requestActRankingList(const std::string& league, int pageSize, int start) {
    rankLists().requestActRankList(league, pageSize, start);
}

void GameManager::setActRanking(int position) {
    rankLists().setActRanking(position);
    dispatch(RANK_POS_UPDATED);
}

void GameManager::updateRanking(const std::string& league, int ranking) {
    transport().setRanking(league, ranking);
}

RankListItemManager& GameManager::rankLists() {
    return _rankLists ? *_rankLists : _rankLists.emplace(transport());
}

void GameManager::setState(int state) {
    // Set before the event, which carries no state, so listeners must read `state()`. It is raised
    // even if the value stays the same, as when `QuickStart` sets `IDLE` again.
    _state = state;
    GameEvent(GameEvent::STATE_CHANGED).dispatchOn(*this);
}

BalancedMatchMaker& GameManager::matchMaker() {
    if (!_matchMaker) {
        _matchMaker = std::make_unique<BalancedMatchMaker>(_connector);
    }
    return *_matchMaker;
}

std::string GameManager::myId() const {
    return _connector.playerManager().myId();
}

IGame& GameManager::host() const {
    return _connector.gameInst();
}

ServerInterface& GameManager::transport() const {
    return _connector.serverConnector();
}

void GameManager::trace(std::string message) const {
    _connector.traceManager().addTrace(std::move(message), "GameManager");
}

} // namespace brisvale::multiplayer
