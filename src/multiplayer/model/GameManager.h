#pragma once

#include "multiplayer/model/PvPStatsManager.h"
#include "multiplayer/model/RankListItemManager.h"
#include "multiplayer/model/TrainingsManager.h"
#include "platform/core/EventDispatcher.h"

namespace brisvale::multiplayer {

class BalancedMatchMaker;
class IGame;
class IGameLogic;

/// The match, from finding an opponent to the result and the rematch. It routes commands and statuses between the host,
/// the game logic and the opponent, and fronts the league statistics. It raises `GameEvent`s and the notices below.
class GameManager final : public EventDispatcher {
public:
    /// The states. Before a lobby is joined it is `CONNECTING`; `INITIATING_GAME` sets up a game room.
    static constexpr int CONNECTING = -1;
    static constexpr int IDLE = 0;
    static constexpr int INITIATING_GAME = 1;
    static constexpr int PLAYING = 2;
    static constexpr int RESULTSCREEN = 3;

    static constexpr EventType<> ROOM_JOIN_FAILED{"roomJoinFailed"};
    static constexpr EventType<> PVP_STATS_UPDATE{"pvpStatsUpdate"};
    static constexpr EventType<> RANKING_LIST_UPDATED{"rankingListUpdated"};
    static constexpr EventType<> RANK_POS_UPDATED{"rankPosUpdated"};
    static constexpr EventType<> PING_IS_TO_HEIGH{"pingIsToHeigh"};
    static constexpr EventType<> TRAININGS_REQUEST_UPDATE{"trainingsRequestUpdate"};
    static constexpr EventType<> STOP_MATCH_MAKING{"stopMatchMaking"};

    explicit GameManager(Connector& connector);
    ~GameManager() override;

    int state() const { return _state; }
    /// The opponent of the current or the last match.
    const std::string& oppId() const { return _oppId; }
    IGameLogic* gameLogicImplementation() const { return _logic; }
    bool quickStart() const { return _quickStart; }
    bool singlePlayer() const { return _singlePlayer; }
    /// The bot of a single-player match.
    const PlayerPtr& kiPlayer() const { return _bot; }
    PlayerPtr getOpponent() const;
    void reset(bool connecting = false);

    // Finding an opponent

    /// Accepts the first challenger, or challenges the whole lobby.
    void QuickStart();
    void removeQuickStart();
    void challengePlayers(const Players& players);
    void removeChallenges(const Players& players);
    void acceptChallenge(const std::string& userId);
    void requestTrainingsMatch(const std::string& userId);
    void acceptTrainingsMatch(const std::string& userId) { requestTrainingsMatch(userId); }
    void recivedTrainingsRequest(const std::string& userId);
    Players getTrainingsRequests() { return _trainings.getTrainingsRequests(); }
    void balancedMatchFinding(int playerValue);
    void endBalancedMatchFinding();
    /// Gives up the search. The host answers "matchmakingFailed" with `startSinglePlayer`.
    void BotGameStart();
    void pingIsToHeigh() { dispatch(PING_IS_TO_HEIGH); }
    void isEveryOneAliveInMyRooms();

    // The match

    void gameCommand(const GameObject& command);
    /// To the host, and from the master's logic also to the opponent.
    void gameStatusUpdate(const GameObject& status);
    void gameStatusUpdate(const GameObject& status, const Players& recipients);
    /// A winner who is neither player makes it a draw.
    void gameEnded(const std::string& winnerId, int reason = 0);
    void oppDoesNotAnswer();
    /// Ends nothing by itself: that is for the logic or the host.
    void surrender();
    void playAgain();
    void leaveGame();
    void startSinglePlayer(PlayerPtr bot, bool inServerRoom = false);
    void leaveSinglePlayer();

    // Leagues

    void requestPvPStats(const std::string& league) { getPvPStats().requestActValues(league); }
    void setPvPStats(GamePlayStats total, GamePlayStats current, BestOfStats mostGames, BestOfStats mostWins,
                     BestOfStats mostLosses);
    void setPvPResultStats(const std::string& league, int result);
    PvPStatsManager& getPvPStats();
    void setActRankingList(std::vector<RankListItem> page, int fullLength);
    const std::vector<RankListItem>& getActRankingList() { return rankLists().getActSelectedRankList(); }
    int getActRankTotalLength(const std::string& key = "total") { return rankLists().getTotalRankLength(key); }
    void requestActRankingList(const std::string& league, int pageSize, int start);
    void requestActRanking(const std::string& league) { rankLists().requestActRanking(league); }
    void setActRanking(int position);
    int getActRanking() { return rankLists().getActRanking(); }
    void updateRanking(const std::string& league, int ranking);

    // For the facade and the transport

    /// Throws a `DataError` when one is installed already.
    void setGameLogicImplementation(IGameLogic* logic);
    /// A lobby was joined.
    void init();
    void setMaster(bool master) { _master = master; }
    void GameStart(std::string opponentId, bool training);
    void acceptFailed(const std::string& userId, bool training);
    void invitationRunning(bool running = true);
    void receiveChallenge(const std::string& userId);
    void playerLeft(const std::string& userId);
    void gameCommandReceived(const std::string& senderId, const GameObject& command);
    /// The opponent's word on the match. The side that runs the logic decides it, and ignores these.
    void gameStatusReceived(const GameObject& status);
    void gameEndedReceived(const std::string& winnerId);
    void playAgainReceived();
    void surrenderReceived();

private:
    void setState(int state);
    void resumeQuickStart();
    void finish(const std::string& winnerId, int result, int reason);
    bool withLogic() const { return _master && _logic != nullptr; }
    BalancedMatchMaker& matchMaker();
    RankListItemManager& rankLists();
    std::string myId() const;
    IGame& host() const;
    ServerInterface& transport() const;
    void trace(std::string message) const;

    Connector& _connector;
    int _state = CONNECTING;
    std::string _oppId;
    IGameLogic* _logic = nullptr;
    bool _oppWantsPlayAgain = false;
    bool _iWantPlayAgain = false;
    bool _quickStart = false;
    bool _master = false;
    PlayerPtr _bot;
    bool _singlePlayer = false;
    TrainingsManager _trainings;
    /// These three are made at first use.
    std::unique_ptr<BalancedMatchMaker> _matchMaker;
    std::optional<RankListItemManager> _rankLists;
    std::optional<PvPStatsManager> _pvpStats;
};

} // namespace brisvale::multiplayer
