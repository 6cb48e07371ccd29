#pragma once

#include "standins/gameserver/Zone.h"

namespace brisvale::standins {

/// The lobbies, the matchmaking room and the game rooms, and what their users share: variables and chat. A game room
/// is made by a client and goes with its last user.
class Rooms final {
public:
    using Fields = const gameserver::TypedObject&;

    Rooms(Zone& zone, int lobbies, int lobbySize);

    /// Makes the peer follow the lobbies, and returns them.
    gameserver::TypedArray showLobbies(Peer& peer);
    const gameserver::Room* findJoined(const Peer& peer, std::string_view name) const;
    /// The game room of that name, when the peer has made it and is in it: the side whose logic decides its matches.
    const gameserver::Room* findMadeBy(const Peer& peer, std::string_view name) const;
    void leaveAll(Peer& peer);
    /// Tells the user, and everyone who shares a room with it.
    void shareVariables(Peer& peer, const gameserver::TypedObject& changed);

    void subscribe(Peer& peer, Fields fields);
    void create(Peer& peer, Fields fields);
    void join(Peer& peer, Fields fields);
    void leave(Peer& peer, Fields fields);
    void setVariables(Peer& peer, Fields fields);
    void publicMessage(Peer& peer, Fields fields);
    void privateMessage(Peer& peer, Fields fields);

private:
    gameserver::TypedArray formsOf(std::string_view group) const;
    std::vector<std::string> roomsOf(const Peer& peer) const;
    void enter(Peer& peer, gameserver::Room& room);
    void exit(Peer& peer, const std::string& name);
    void announceCount(const gameserver::Room& room);

    Zone& _zone;
    std::map<std::string, gameserver::Room, std::less<>> _rooms;
    /// The maker of each game room, who stays its master when it leaves and comes back.
    std::map<std::string, int, std::less<>> _makers;
};

} // namespace brisvale::standins
