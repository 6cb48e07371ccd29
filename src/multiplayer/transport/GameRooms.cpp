/*
 * Sets up a match in one of two roles. As owner, invite() creates a room and sends an invitation,
 * onJoined() starts the wait for the guest, and onUserEntered() starts the match as master. As
 * guest, onInvited() answers and joins the named room, and onJoined() starts the match without the
 * master role. `_current` names the game room whose events count, and `_offer` holds the own
 * pending invitation; both are dropped as soon as a setup is given up, so that late answers and
 * events find nothing to act on.
 */
#include "multiplayer/transport/GameRooms.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

#include <algorithm>
#include <utility>

namespace brisvale::multiplayer {

using gameserver::Room;
using gameserver::TypedObject;
using gameserver::User;
namespace request = gameserver::request;

namespace {

// This wait runs from our own joining of the room, not from the sending of the invitation. It is
// shorter than the invitation's ten seconds, so an answer can still arrive after the offer has
// been closed.
constexpr double GUEST_TIMEOUT_MS = 3000;
constexpr int INVITATION_SECONDS = 10;

std::string nameOf(const PlayerPtr& player) {
    return player ? player->displayName() : std::string();
}

bool isTraining(const Room& room) {
    return room.variables.getBool("training");
}

// The room holds numeric ids while the room variables carry them as text, so the comparison is
// made on text.
bool isIn(const Room& room, const std::string& userId) {
    return std::ranges::any_of(room.userIds, [&](int id) { return std::to_string(id) == userId; });
}

} // namespace

// State tied to the previous session is dropped before the new listeners are added. `_lastTicket`
// keeps counting, and the room extensions that were set stay in force.
void GameRooms::attach(gameserver::Session& session, Handles& listeners) {
    closeOffer();
    _current.clear();
    _heldRequests.clear();
    _withdrawn.clear();
    _invitedTo.clear();
    listeners += session.roomJoinFailed.connect([this](Text error) { onJoinError(error); });
    listeners += session.roomCreationFailed.connect([this](Text room, Text error) { onCreationError(room, error); });
    listeners += session.invited.connect([this](const gameserver::Invitation& invitation) { onInvited(invitation); });
    listeners += session.invitationAnswered.connect(
        [this](const gameserver::InvitationReply& reply) { onInvitationAnswered(reply); });
}

// Three things must hold: we have joined the current room, the user is in it, and the id is that
// of the running game's opponent. PeerMessages relies on this to filter match messages.
bool GameRooms::isOpponent(int userId) const {
    const Room* room = session().findJoinedRoom(_current);
    return room != nullptr && room->holds(userId) && std::to_string(userId) == game().oppId();
}

// Inviting

void GameRooms::acceptChallenge(Text opponentId) {
    leaveGame();
    // Passing std::nullopt leaves the "training" variable out of the room, whereas
    // sendMatchInvite() writes it as false.
    invite(opponentId, pairing(players().GetPlayerById(opponentId)), std::nullopt);
}

void GameRooms::acceptTrainingsChallenge(Text opponentId) {
    // For players shown as Ann and Bob the room is called "Training_Ann vs Bob_Training".
    invite(opponentId, "Training_" + pairing(players().GetMatchMakePlayer(opponentId)) + "_Training", true);
}

void GameRooms::sendMatchInvite(Text opponentId) {
    invite(opponentId, pairing(players().GetMatchMakePlayer(opponentId)), false);
}

std::string GameRooms::pairing(const PlayerPtr& opponent) const {
    return nameOf(players().GetMe()) + " vs " + nameOf(opponent);
}

// Only one offer can be pending, so an earlier one is withdrawn first. The room is requested
// before the invitation that refers to it by name.
void GameRooms::invite(Text opponentId, Text room, std::optional<bool> training) {
    withdrawOffer();
    TypedObject variables{{"owner", players().myId()}, {"guest", opponentId}};
    if (training) {
        variables.put("training", *training);
    }
    send(request::createRoom(
        {room, std::string(GAME_GROUP), 2, variables, _roomExtension.value_or(gameserver::RoomExtension{})}));
    // The ticket is raised for each attempt, even when send() returns false, so no number is used
    // twice. The offer is stored only when send() returns true; without one,
    // onInvitationAnswered() ignores whatever arrives.
    if (send(request::invite(toInt(opponentId), INVITATION_SECONDS, {{"roomName", room}}, ++_lastTicket))) {
        _offer =
            Offer{.ticket = _lastTicket, .room = room, .guestId = opponentId, .training = training.value_or(false)};
    }
}

void GameRooms::onInvitationAnswered(const gameserver::InvitationReply& reply) {
    // The server lets an invitation expire long after we have given up on it, perhaps in the middle of another match.
    if (!_offer || _offer->ticket != reply.ticket) {
        return;
    }
    // An acceptance does not start anything yet: the match begins in onUserEntered(), once the
    // guest is really in the room.
    if (reply.accepted) {
        trace("invitation accepted by " + _offer->guestId);
    } else {
        failSetup(_offer->guestId, _offer->training);
    }
}

void GameRooms::onUserEntered(const Room& room, const User& user) {
    if (room.name != _current) {
        return; // We are on our way out of it.
    }
    const std::string& guestId = room.variables.getText("guest");
    // Only the owner with the expected guest gets a match here; the guest's side starts in
    // onJoined(). Any other entry into the current room ends the setup.
    if (room.variables.getText("owner") == players().myId() && guestId == std::to_string(user.id)) {
        closeOffer();
        startMatch(guestId, /*master=*/true, room);
    } else {
        failSetup(guestId, isTraining(room));
    }
}

void GameRooms::onTimeout() {
    const Room* room = session().findJoinedRoom(_current);
    closeOffer();
    // A match that has begun in the meantime is left alone. The training flag is read from the
    // room before failSetup() runs, because that leaves the room and clears `_current`.
    if (game().state() == GameManager::IDLE || game().state() == GameManager::INITIATING_GAME) {
        failSetup("", room != nullptr && isTraining(*room));
    }
}

void GameRooms::onCreationError(Text room, Text error) {
    trace("Room creation failed: " + error);
    // The failure of a room that we had already given up concerns nobody, and must not close a
    // newer offer.
    if (!takeWithdrawn(room)) {
        closeOffer();
        game().acceptFailed("", /*training=*/true);
    }
}

// The id is taken by value because callers pass `_offer->guestId`, which closeOffer() destroys
// before the id is used for the last time.
void GameRooms::failSetup(std::string userId, bool training) {
    closeOffer();
    leaveGame();
    game().acceptFailed(userId, training);
}

// Offer and timer end together, so that an old timeout cannot strike a later setup. Nothing is
// sent here; withdrawOffer() is what also leaves the room.
void GameRooms::closeOffer() {
    _offer.reset();
    _timeout.cancel();
}

void GameRooms::withdrawOffer() {
    if (!_offer) {
        return;
    }
    send(request::leaveRoom(_offer->room));
    // While the creation is unanswered, the name is remembered so that onJoined() or
    // onCreationError() can swallow the answer. Once the room exists no such answer is due, and
    // forgetting it as the current room is enough.
    if (!_offer->roomCreated) {
        _withdrawn.push_back(_offer->room);
    } else if (_current == _offer->room) {
        _current.clear();
    }
    closeOffer();
}

// Removes one entry per answer, as names repeat when the same pair tries again. If "Ann vs Bob"
// was given up twice and then created a third time, the first two answers use up the two entries
// and the third one counts.
bool GameRooms::takeWithdrawn(Text room) {
    const auto found = std::ranges::find(_withdrawn, room);
    if (found == _withdrawn.end()) {
        return false;
    }
    _withdrawn.erase(found);
    return true;
}

// Being invited

void GameRooms::onInvited(const gameserver::Invitation& invitation) {
    if (!shouldAccept(std::to_string(invitation.inviterId))) {
        send(request::answerInvitation(invitation.id, false));
        return;
    }
    // Our own offer and any old game room are given up before we accept, so that the new room is
    // the only one that can become current.
    withdrawOffer();
    leaveGame();
    send(request::answerInvitation(invitation.id, true));
    _invitedTo = invitation.params.getText("roomName");
    send(request::joinRoom(_invitedTo));
    // Until the room is joined we must not look free for another match.
    game().invitationRunning(true);
}

bool GameRooms::shouldAccept(Text inviterId) const {
    if (!players().GetMatchMakePlayer(inviterId) || inviterId == players().myId()) {
        return false;
    }
    if (!_offer) {
        return game().state() == GameManager::IDLE;
    }
    // Two who invite each other would refuse each other for ever, so the one with the higher id gives way.
    const bool free = game().state() == GameManager::IDLE || game().state() == GameManager::INITIATING_GAME;
    // The ids are compared as text, so "10" sorts before "9" and player "9" gives way to player
    // "10". Both sides apply the same order, hence exactly one of them accepts.
    return free && _offer->guestId == inviterId && inviterId < players().myId();
}

bool GameRooms::leaveIfMisled(const Room& room) {
    if (room.name != _invitedTo) {
        return false;
    }
    // The name is used up by the first room that matches, so later joins are not measured against
    // it.
    _invitedTo.clear();
    if (room.group == GAME_GROUP) {
        return false;
    }
    send(request::leaveRoom(room.name));
    game().invitationRunning(false);
    return true;
}

void GameRooms::onJoinError(Text error) {
    _invitedTo.clear();
    trace("Join failed: " + error);
    game().acceptFailed("", /*training=*/true);
}

// In the room

void GameRooms::onJoined(const Room& room) {
    const std::string& ownerId = room.variables.getText("owner");
    const bool own = ownerId == players().myId();
    // This must come before `_current` is set: a room that we gave up would otherwise replace the
    // one in use. Its leave request has already been sent by withdrawOffer().
    if (own && takeWithdrawn(room.name)) {
        return;
    }
    _current = room.name;
    if (own && _offer) {
        _offer->roomCreated = true;
    }
    if (game().singlePlayer()) {
        closeOffer();
        // The list is emptied before sending, and the requests go out in the order in which they
        // were held, now that the room's name is known.
        for (CachedRequest& held : std::exchange(_heldRequests, {})) {
            send(request::extension(held.method, std::move(held.params), room.name));
        }
    } else if (own) {
        // The owner is alone at first, so the match waits for onUserEntered() or for this timer.
        // The guest joins later and can start at once, provided that the room names it as guest
        // and the owner is still there.
        _timeout = connector().platform().scheduler.after(GUEST_TIMEOUT_MS, [this] { onTimeout(); });
    } else if (room.variables.getText("guest") == players().myId() && isIn(room, ownerId)) {
        withdrawOffer();
        startMatch(ownerId, /*master=*/false, room);
    } else {
        leaveGame();
        game().invitationRunning(false);
    }
}

void GameRooms::startMatch(Text opponentId, bool master, const Room& room) {
    game().setMaster(master);
    game().GameStart(opponentId, isTraining(room));
}

void GameRooms::onUserLeft(const Room& room, const User& user) {
    // Leaving a room that we had given up must not end the match that has begun in another.
    if (_current.empty() || room.name == _current) {
        game().playerLeft(std::to_string(user.id));
    }
}

// Requests held for the game being left are discarded with it. `_current` is cleared without
// waiting for the server, so that events from the old room no longer count.
void GameRooms::leaveGame() {
    _heldRequests.clear();
    leaveRoomsOf(GAME_GROUP);
    _current.clear();
}

// Call this before informServerGameStarted(): leaveGame() empties the held requests, and a start
// reported earlier would be lost.
void GameRooms::startSinglePlayerRoom() {
    withdrawOffer();
    leaveGame();
    const auto extension = _singlePlayerExtension ? _singlePlayerExtension : _roomExtension;
    send(request::createRoom({nameOf(players().GetMe()) + " vs KI",
                              std::string(GAME_GROUP),
                              1,
                              {},
                              extension.value_or(gameserver::RoomExtension{})}));
}

bool GameRooms::reportsToServer() const {
    return !game().singlePlayer() || _singlePlayerExtension;
}

void GameRooms::informServerGameStarted(Text firstId, Text secondId) {
    if (!reportsToServer()) {
        return;
    }
    const TypedObject params{{"player1", toInt(firstId)}, {"player2", toInt(secondId)}};
    // The room may still be under creation when the game starts; the request then waits until
    // onJoined() sends it in a single-player game.
    if (_current.empty()) {
        trace("no game room yet caching informserverGameStarted");
        _heldRequests.push_back({"gameStarted", params});
    } else {
        send(request::extension("gameStarted", params, _current));
    }
}

void GameRooms::informServerGameEnded(Text firstId, Text secondId, Text winnerId) {
    if (reportsToServer()) {
        // An empty winner id is sent as -1.
        const int winner = winnerId.empty() ? -1 : toInt(winnerId);
        send(request::extension(
            "gameEnded", {{"player1", toInt(firstId)}, {"player2", toInt(secondId)}, {"winner", winner}}, _current));
    }
}

} // namespace brisvale::multiplayer
