#include "standins/gameserver/Outbox.h"

#include "platform/core/Scheduler.h"
#include "standins/gameserver/Zone.h"

#include <fmt/core.h>

namespace brisvale::standins {

namespace {

/// A spell of drops ends once none has come for so long.
constexpr double QUIET_MS = 10'000;

} // namespace

Outbox::Outbox(const Scheduler& scheduler, std::list<Peer>& peers, SendBudget budget)
    : _scheduler(scheduler),
      _peers(peers),
      _budget(budget),
      _slow(fmt::format("game server: dropped {{}}: over {} bytes wait for it to take them", budget.forOne),
            "game server: dropped {} clients in that spell that did not take what waited for them", QUIET_MS),
      _crowded(fmt::format("game server: dropped {{}}: it leaves the most of over {} bytes that wait to go out",
                           budget.inAll),
               "game server: dropped {} clients in that spell that left the most of what waited to go out", QUIET_MS) {}

void Outbox::send(Peer& peer, std::string_view encoded) {
    if (!peer.link.open()) {
        return;
    }
    if (peer.link.unsent() + encoded.size() > _budget.forOne) {
        // What the system takes now no longer waits here.
        const std::size_t before = peer.link.unsent();
        peer.link.flush();
        _atMostUnsent -= before - peer.link.unsent();
    }
    if (peer.link.unsent() + encoded.size() > _budget.forOne) {
        _slow.goesOn(_scheduler.now(), peer.name());
        peer.link.close(fmt::format("over {} bytes wait for it to take them", _budget.forOne));
        return;
    }
    makeRoom(peer, encoded.size());
    if (peer.link.open()) {
        peer.link.send(encoded);
        _atMostUnsent += encoded.size();
    }
}

std::size_t Outbox::unsent() const {
    std::size_t unsent = 0;
    for (const Peer& peer : _peers) {
        unsent += peer.link.unsent();
    }
    return unsent;
}

void Outbox::flush() {
    for (Peer& peer : _peers) {
        peer.link.flush();
    }
    _atMostUnsent = unsent();
    _slow.endsIfQuiet(_scheduler.now());
    _crowded.endsIfQuiet(_scheduler.now());
}

void Outbox::makeRoom(Peer& peer, std::size_t bytes) {
    if (_atMostUnsent + bytes <= _budget.inAll) {
        return;
    }
    // Only a connection closed elsewhere, which happens once to each, lets bytes go that are not taken off here. So a
    // count that finds room follows such a close, and any other count is followed by a drop.
    _atMostUnsent = unsent();
    // Each turn closes an open connection, which lets its bytes go, so this ends.
    while (peer.link.open() && _atMostUnsent + bytes > _budget.inAll) {
        Peer& most = mostWaiting(peer);
        _atMostUnsent -= most.link.unsent();
        _crowded.goesOn(_scheduler.now(), most.name());
        most.link.close(fmt::format("it leaves the most of over {} bytes that wait to go out", _budget.inAll));
    }
}

Peer& Outbox::mostWaiting(Peer& candidate) {
    Peer* most = &candidate;
    for (Peer& peer : _peers) {
        if (peer.link.open() && peer.link.unsent() > most->link.unsent()) {
            most = &peer;
        }
    }
    return *most;
}

} // namespace brisvale::standins
