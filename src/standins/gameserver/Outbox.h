#pragma once

#include "platform/core/LogSpell.h"

#include <list>
#include <string_view>

namespace brisvale {
class Scheduler;
}

namespace brisvale::standins {

struct Peer;

/// How many bytes may wait to go out: to one client, and to all of them together.
struct SendBudget {
    std::size_t forOne;
    std::size_t inAll;
};

/// Queues the frames for the clients within the budget, where they are queued, so that no poll can pass it however many
/// frames it sends. A client that would leave more than its share untaken is dropped; so is the client that leaves
/// the most, for as long as all would hold more than the budget.
class Outbox final {
public:
    Outbox(const Scheduler& scheduler, std::list<Peer>& peers, SendBudget budget);

    /// Queues an encoded frame, unless the peer is closed or dropped to keep to the budget.
    void send(Peer& peer, std::string_view encoded);
    /// Bytes that wait to go out, over all connections.
    std::size_t unsent() const;
    /// Sends what the system takes, and ends the spells of dropping that are over.
    void flush();

private:
    void makeRoom(Peer& peer, std::size_t bytes);
    Peer& mostWaiting(Peer& candidate);

    const Scheduler& _scheduler;
    std::list<Peer>& _peers;
    SendBudget _budget;
    /// Never less than what waits: only `send` adds to that, and it adds here too. What it flushes or drops is taken
    /// off at once.
    std::size_t _atMostUnsent = 0;
    LogSpell _slow;
    LogSpell _crowded;
};

} // namespace brisvale::standins
