#pragma once

#include "multiplayer/transport/TransportPart.h"

namespace brisvale::multiplayer {

/// Keeps the `BuddyManager` in step with the server's buddy list, and publishes the player's profile, points,
/// statistics and lobby to those who have the player on theirs. A guest has none of this.
class BuddyList final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void attach(gameserver::Session& session, Handles& listeners);
    void syncFBFriends(Texts names);
    void removeBuddies(Texts names);

    void onLobbyJoined(Text lobby);
    /// Does nothing before the list is ready.
    void publish();

private:
    void onListReady();
    void onChanged(const gameserver::Buddy& buddy, bool isMe);
    gameserver::TypedObject statusIn(Text lobby) const;

    bool _initialized = false;
};

} // namespace brisvale::multiplayer
