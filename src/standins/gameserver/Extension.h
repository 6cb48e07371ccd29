#pragma once

#include "standins/gameserver/Progress.h"

#include <functional>

namespace brisvale::standins {

/// The game's own logic on the server, for the zone and for its rooms: it answers the multiplayer framework's requests,
/// and confirms each that changes something by its transaction id.
class Extension final {
public:
    using Params = const gameserver::TypedObject&;

    Extension(Zone& zone, Progress& progress) : _zone(zone), _progress(progress) {}

    void handle(Peer& peer, const gameserver::TypedObject& fields);

private:
    /// False for a command that is not its.
    bool answer(Peer& peer, const std::string& command, Params params);
    /// What a command that changes the player's state does; nothing for any other.
    std::function<void()> transaction(Peer& peer, const std::string& command, Params params);
    /// Applies a transaction whose id it has not seen yet, and confirms it either way.
    void applyOnce(Peer& peer, Params params, const std::function<void()>& apply);

    void sendGameSettings(Peer& peer, Params params);
    void sendUserData(Peer& peer, Params params);
    void transferAccount(Peer& peer, Params params);

    Zone& _zone;
    Progress& _progress;
};

} // namespace brisvale::standins
