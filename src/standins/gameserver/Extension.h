#pragma once

#include "standins/gameserver/Progress.h"

namespace brisvale::standins {

/// The game's own logic on the server, for the zone and for its rooms: it answers the multiplayer framework's requests,
/// and confirms each that changes something by its transaction id.
class Extension final {
public:
    using Params = const gameserver::TypedObject&;

    Extension(Zone& zone, Progress& progress) : _zone(zone), _progress(progress) {}

    void handle(Peer& peer, const gameserver::TypedObject& fields);

private:
    /// These two are false for a command that is not theirs.
    bool answer(Peer& peer, const std::string& command, Params params);
    bool transact(Peer& peer, const std::string& command, Params params);

    void sendGameSettings(Peer& peer, Params params);
    void sendUserData(Peer& peer, Params params);
    void transferAccount(Peer& peer, Params params);

    Zone& _zone;
    Progress& _progress;
};

} // namespace brisvale::standins
