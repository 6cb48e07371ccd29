#pragma once

#include "multiplayer/transport/CachedRequest.h"
#include "multiplayer/transport/TransportPart.h"
#include "platform/core/Handle.h"
#include "platform/gameserver/Requests.h"

namespace brisvale::gameserver {
struct Invitation;
struct InvitationReply;
} // namespace brisvale::gameserver

namespace brisvale::multiplayer {

/// Sets up matches. One side creates a room, invites the other and becomes the master; the match starts on each side
/// when it sees both in the room.
class GameRooms final : public TransportPart {
public:
    using TransportPart::TransportPart;

    void attach(gameserver::Session& session, Handles& listeners);
    bool knowsRoomExtension() const { return _roomExtension.has_value(); }
    void setRoomExtension(gameserver::RoomExtension extension) { _roomExtension = std::move(extension); }
    void setSinglePlayerExtension(gameserver::RoomExtension extension) {
        _singlePlayerExtension = std::move(extension);
    }

    void acceptChallenge(Text opponentId);
    void acceptTrainingsChallenge(Text opponentId);
    void sendMatchInvite(Text opponentId);
    void startSinglePlayerRoom();
    void leaveGame();
    void informServerGameStarted(Text firstId, Text secondId);
    void informServerGameEnded(Text firstId, Text secondId, Text winnerId);

    /// The name of the current game room; empty when there is none.
    const std::string& current() const { return _current; }
    void forgetCurrent() { _current.clear(); }
    /// Whether that user is the opponent, and is with us in the current game room.
    bool isOpponent(int userId) const;

    /// An inviter can name any room. True when this is the one named and no game room: then we are leaving it again.
    bool leaveIfMisled(const gameserver::Room& room);

    void onJoined(const gameserver::Room& room);
    void onJoinError(Text error);
    void onUserEntered(const gameserver::Room& room, const gameserver::User& user);
    void onUserLeft(const gameserver::Room& room, const gameserver::User& user);

private:
    /// Our own invitation, from its sending until the guest enters or it fails.
    struct Offer {
        int ticket = 0;
        std::string room;
        std::string guestId;
        bool training = false;
        bool roomCreated = false;
    };

    void invite(Text opponentId, Text room, std::optional<bool> training);
    void onInvited(const gameserver::Invitation& invitation);
    bool shouldAccept(Text inviterId) const;
    void onInvitationAnswered(const gameserver::InvitationReply& reply);
    void onCreationError(Text room, Text error);
    void onTimeout();
    void startMatch(Text opponentId, bool master, const gameserver::Room& room);
    void failSetup(std::string userId, bool training);
    void withdrawOffer();
    void closeOffer();
    bool takeWithdrawn(Text room);
    bool reportsToServer() const;
    std::string pairing(const PlayerPtr& opponent) const;

    std::optional<gameserver::RoomExtension> _roomExtension;
    std::optional<gameserver::RoomExtension> _singlePlayerExtension;
    std::string _current;
    std::vector<CachedRequest> _heldRequests;
    std::optional<Offer> _offer;
    int _lastTicket = 0;
    /// The room of the invitation that we have accepted, until the server answers our joining.
    std::string _invitedTo;
    /// Rooms that we gave up before the server had answered their creation. That answer is of no interest any more.
    std::vector<std::string> _withdrawn;
    Handle _timeout;
};

} // namespace brisvale::multiplayer
