#pragma once

#include "standins/gameserver/Zone.h"

namespace brisvale::standins {

/// Invitations from one user to another. The inviter gets one reply to each: the invitee's, or a refusal once the time
/// is up.
class Invitations final {
public:
    explicit Invitations(Zone& zone) : _zone(zone) {}

    void invite(Peer& inviter, const gameserver::TypedObject& fields);
    void answer(Peer& invitee, const gameserver::TypedObject& fields);
    void expire();

private:
    struct Open {
        int inviterId;
        int inviteeId;
        int ticket;
        double deadline;
    };

    void reply(const Open& invitation, bool accepted);

    Zone& _zone;
    std::map<int, Open> _open;
    int _lastId = 0;
};

} // namespace brisvale::standins
