#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::multiplayer {

/// The room in which `BalancedMatchMaker` meets the other searching players.
class MatchmakingRoom final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void attach(gameserver::Session& session, Handles& listeners);
    /// Asks for the room's name.
    void request();
    void join(Text room);
    void leave() { leaveRoomsOf(MATCHMAKING_GROUP); }
    void publish(int playerValue, int range);
    void updatePlayerList();

    void onJoined(const gameserver::Room& room);
    void onUserLeft(const gameserver::Room& room, const gameserver::User& user);

private:
    std::string _current;
    bool _subscribing = false;
};

} // namespace brisvale::multiplayer
