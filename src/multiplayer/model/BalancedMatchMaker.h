#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/Handle.h"

#include <string>

namespace brisvale::multiplayer {

/// Finds an opponent of similar strength. Everyone who searches sits in one room and publishes a value and the distance
/// from it that they accept, which grows every second. Of two who fit, the one with the lower id invites. A search
/// that finds nobody ends in a bot game.
class BalancedMatchMaker final {
public:
    static constexpr std::string_view STATE_IDEL = "stateIdel";
    static constexpr std::string_view STATE_REQUEST_MATCHMAKE_ROOM = "stateRequestMatchMakeRoom";
    static constexpr std::string_view STATE_WAIT_FOR_JOIN_MATCHMAKE_ROOM = "stateWaitForJoinMatchmakeRoom";
    static constexpr std::string_view STATE_JOINED_MATCHMAKE_ROOM = "stateJoinedMatchmakeRoom";
    static constexpr std::string_view STATE_WAIT_FOR_MATCHSTART = "stateWaitForMatchstart";

    explicit BalancedMatchMaker(Connector& connector);
    BalancedMatchMaker(const BalancedMatchMaker&) = delete;
    BalancedMatchMaker& operator=(const BalancedMatchMaker&) = delete;

    /// Starts a search, or cancels the one that is under way.
    void startMatchMake(int playerValue);
    /// Goes on after a match could not be set up.
    void restartSearch();
    void stopMatchMaking();

private:
    void onRoomNamed();
    void onRoomJoined();
    void onRoomLeft();
    void join(const std::string& room);
    void startTimer();
    void tick();
    void scan();
    bool fits(const Player& candidate) const;
    bool pingIsGood();
    void reset();
    void trace(std::string message) const;

    Connector& _connector;
    std::string_view _state = STATE_IDEL;
    int _value = 0;
    int _range = 0;
    Handle _timer;
    Handles _listeners;
};

} // namespace brisvale::multiplayer
