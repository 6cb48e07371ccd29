#pragma once

#include "multiplayer/transport/TransportPart.h"
#include "platform/gameserver/TypedObject.h"

#include <optional>

namespace brisvale::multiplayer {

/// Settles, after each login, whose state counts: the server's, or the one that was played on this device. Until then
/// the player's requests and the server's pushes of items and balances are held back.
class Sync final : public TransportPart {
public:
    /// The server's word on what the player owns, in any part.
    struct Holdings {
        std::optional<gameserver::TypedArray> items;
        std::optional<int> softCurrency;
        std::optional<int> hardCurrency;
    };

    using TransportPart::TransportPart;

    void begin();
    bool inProgress() const { return _inProgress; }
    /// Whether a state-changing request must wait until the decision is made.
    bool defersRequests() const;
    /// A lost connection cuts short the sending of the queue; what the server has not confirmed stays queued.
    void abandonReplay() { _replaying = false; }
    void onPush(const Holdings& push);
    /// The last transaction that the server has processed for this user; empty when there has been none.
    void onTransactionId(Text id);
    /// The server answers in the order that it is asked, so this answer ends the sending of the queue.
    void onUserSettings();
    void sync(bool useServer);
    /// Keeps them while the decision is still open.
    void applyHeldPushes();

private:
    void decide(Text serverId);
    void replayQueue();
    void endReplay();
    void askHost(Text serverId, Text clientId);
    /// And asks for the user settings, which complete the login.
    void takeServerState();
    void adoptServerState();
    void restoreLocalState();
    void apply(const Holdings& holdings);

    bool _inProgress = false;
    Holdings _held;
    /// The queue is being sent to the server.
    bool _replaying = false;
    /// Of those sent, the last that the server has named.
    std::string _lastReplayed;
};

} // namespace brisvale::multiplayer
