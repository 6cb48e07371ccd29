#pragma once

#include "standins/gameserver/Zone.h"

namespace brisvale::standins {

/// Each account's list of buddies, and the news of them for those who have asked for their list.
class BuddyLists final {
public:
    using Fields = const gameserver::TypedObject&;

    explicit BuddyLists(Zone& zone) : _zone(zone) {}

    void init(Peer& peer, Fields fields);
    void add(Peer& peer, Fields fields);
    void remove(Peer& peer, Fields fields);
    void setVariables(Peer& peer, Fields fields);
    /// That user has logged in or out.
    void announcePresence(const std::string& name);

private:
    bool mayUseList(Peer& peer, std::string_view request);
    gameserver::TypedObject formOf(const std::string& name);
    void tellFollowers(std::string_view frameKind, const std::string& name);

    Zone& _zone;
};

} // namespace brisvale::standins
