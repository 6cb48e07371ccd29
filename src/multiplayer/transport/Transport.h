#pragma once

#include "multiplayer/transport/BuddyList.h"
#include "multiplayer/transport/Chat.h"
#include "multiplayer/transport/Connection.h"
#include "multiplayer/transport/ExtensionReplies.h"
#include "multiplayer/transport/ExtensionRequests.h"
#include "multiplayer/transport/GameRooms.h"
#include "multiplayer/transport/KeepAlive.h"
#include "multiplayer/transport/Lobbies.h"
#include "multiplayer/transport/MatchmakingRoom.h"
#include "multiplayer/transport/PeerMessages.h"
#include "multiplayer/transport/Sync.h"

namespace brisvale::multiplayer {

class OfflineHandler;

/// The parts behind `SFSConnector`, and the wiring of a client's signals to them.
struct Transport {
    Transport(Connector& owner, ServerInterface& facade);
    ~Transport();

    /// Starts every part afresh on a new client's session.
    void attach(gameserver::Session& session, Handles& listeners);
    void onJoin(const gameserver::Room& room);

    Connector& connector;
    /// Where the transport's events are raised.
    ServerInterface& events;
    /// Null unless offline play is possible.
    std::unique_ptr<OfflineHandler> offline;

    Connection connection{*this};
    KeepAlive keepAlive{*this};
    ExtensionRequests requests{*this};
    ExtensionReplies replies{*this};
    Sync sync{*this};
    Lobbies lobbies{*this};
    MatchmakingRoom matchmaking{*this};
    GameRooms rooms{*this};
    PeerMessages peers{*this};
    Chat chat{*this};
    BuddyList buddies{*this};
};

} // namespace brisvale::multiplayer
