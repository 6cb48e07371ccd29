/*
 * Open invitations are kept under an id of the server's own until the invitee answers or `expire`
 * finds the deadline past; either way the entry goes with its reply. The inviter knows an
 * invitation by its ticket, the invitee by the id. Nothing here runs on a timer, so a refusal for
 * want of an answer waits for the next call of `expire`.
 */
#include "standins/gameserver/Invitations.h"

#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/gameserver/Protocol.h"

#include <algorithm>

namespace brisvale::standins {

using namespace gameserver;

void Invitations::invite(Peer& inviter, const TypedObject& fields) {
    constexpr int MAX_SECONDS = 60;
    // The wait is held between 1 and 60 seconds: 0 gives 1, and 300 gives 60.
    const double deadline = _zone.scheduler.now() + 1000.0 * std::clamp(fields.getInt("seconds"), 1, MAX_SECONDS);
    const Open invitation{inviter.user.id, fields.getInt("userId"), fields.getInt("ticket"), deadline};
    Peer* invitee = _zone.findPeer(invitation.inviteeId);
    if (invitee == nullptr) {
        reply(invitation, false);
        return;
    }
    _lastId = wrappingAdd(_lastId, 1);
    _open.emplace(_lastId, invitation);
    invitee->send(
        {kind::INVITATION,
         {{"invitationId", _lastId}, {"inviterId", inviter.user.id}, {"params", fields.getObject("params")}}});
}

void Invitations::answer(Peer& invitee, const TypedObject& fields) {
    const auto found = _open.find(fields.getInt("invitationId"));
    // An unknown or expired id, or one meant for another user, is passed over without a reply.
    if (found != _open.end() && found->second.inviteeId == invitee.user.id) {
        reply(found->second, fields.getBool("accept"));
        _open.erase(found);
    }
}

void Invitations::expire() {
    const double now = _zone.scheduler.now();
    for (auto entry = _open.begin(); entry != _open.end();) {
        if (entry->second.deadline <= now) {
            reply(entry->second, false);
            entry = _open.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Invitations::reply(const Open& invitation, bool accepted) {
    _zone.sendTo({invitation.inviterId},
                 {kind::INVITATION_REPLY,
                  {{"ticket", invitation.ticket}, {"userId", invitation.inviteeId}, {"accepted", accepted}}});
}

} // namespace brisvale::standins
