/*
 * Builds the frames for a client's requests, pairing each kind with the fields that the protocol
 * lists for it. Nothing is sent here: the caller passes the frame to `Client::send`, and any
 * answer arrives later through the session. Field names are plain text, so a misspelt one still
 * compiles; they must match the lists in Protocol.h.
 */
#include "platform/gameserver/Requests.h"

#include "platform/gameserver/Protocol.h"

namespace brisvale::gameserver::request {

Frame login(std::string_view zone, std::string_view name, std::string_view password, TypedObject params) {
    return {kind::LOGIN, {{"zone", zone}, {"name", name}, {"password", password}, {"params", std::move(params)}}};
}

Frame extension(std::string_view command, TypedObject params, std::string_view room) {
    // The field is there even without a room, as an empty text.
    return {kind::EXTENSION, {{"command", command}, {"params", std::move(params)}, {"room", room}}};
}

Frame subscribe(std::string_view group) {
    return {kind::SUBSCRIBE, {{"group", group}}};
}

Frame createRoom(const RoomSettings& settings) {
    // The settings stay the caller's, so their variables are copied here, where the other requests
    // move theirs.
    return {kind::CREATE_ROOM,
            {{"name", settings.name},
             {"group", settings.group},
             {"maxUsers", settings.maxUsers},
             {"variables", settings.variables},
             {"extensionId", settings.extension.id},
             {"extensionClass", settings.extension.className}}};
}

Frame joinRoom(std::string_view room, std::string_view roomToLeave) {
    return {kind::JOIN_ROOM, {{"room", room}, {"leave", roomToLeave}}};
}

Frame leaveRoom(std::string_view room) {
    return {kind::LEAVE_ROOM, {{"room", room}}};
}

Frame setUserVariables(TypedObject variables) {
    return {kind::USER_VARIABLES, {{"variables", std::move(variables)}}};
}

// `ticket` is the inviter's own number and comes back in `Session::invitationAnswered`, together
// with the id of the user who was asked.
Frame invite(int userId, int seconds, TypedObject params, int ticket) {
    return {kind::INVITE,
            {{"userId", userId}, {"seconds", seconds}, {"params", std::move(params)}, {"ticket", ticket}}};
}

// `invitationId` is the number that came with `Session::invited`, not the inviter's ticket.
Frame answerInvitation(int invitationId, bool accept) {
    return {kind::ANSWER_INVITATION, {{"invitationId", invitationId}, {"accept", accept}}};
}

Frame publicMessage(std::string_view room, std::string_view text, TypedObject data) {
    return {kind::PUBLIC_MESSAGE, {{"room", room}, {"text", text}, {"data", std::move(data)}}};
}

Frame privateMessage(int userId, std::string_view text, TypedObject data) {
    return {kind::PRIVATE_MESSAGE, {{"userId", userId}, {"text", text}, {"data", std::move(data)}}};
}

Frame initBuddyList() {
    return {kind::INIT_BUDDY_LIST};
}

Frame addBuddy(std::string_view name) {
    return {kind::ADD_BUDDY, {{"name", name}}};
}

Frame removeBuddy(std::string_view name) {
    return {kind::REMOVE_BUDDY, {{"name", name}}};
}

Frame setBuddyVariables(TypedObject variables) {
    return {kind::SET_BUDDY_VARIABLES, {{"variables", std::move(variables)}}};
}

} // namespace brisvale::gameserver::request
