#pragma once

#include <string_view>

// The kinds of frame, each with its fields. Rooms and buddies go by name, users by number.
//
//   user    = id, name, guest, admin, variables
//   room    = name, group, maxUsers, userCount, variables
//   buddy   = name, online, variables
namespace brisvale::gameserver::kind {

// Both ways. The server adds who it is from; it never takes a client's word for that.

/// reason. The last frame of a connection.
inline constexpr std::string_view GOODBYE = "goodbye";
/// command, params; from a client also room, when it is for that room's extension.
inline constexpr std::string_view EXTENSION = "extension";
/// variables (those that change); from the server also userId.
inline constexpr std::string_view USER_VARIABLES = "userVariables";
/// text, data; from a client also room, from the server also sender (a user).
inline constexpr std::string_view PUBLIC_MESSAGE = "publicMessage";
/// text, data; from a client also userId, from the server also sender. The sender gets it too.
inline constexpr std::string_view PRIVATE_MESSAGE = "privateMessage";

// From a client

/// zone, name (empty for a guest), password, params
inline constexpr std::string_view LOGIN = "login";
/// group
inline constexpr std::string_view SUBSCRIBE = "subscribe";
/// name, group, maxUsers, variables, extensionId, extensionClass. The creator joins at once.
inline constexpr std::string_view CREATE_ROOM = "createRoom";
/// room, leave (a room to leave for it, or empty)
inline constexpr std::string_view JOIN_ROOM = "joinRoom";
/// room
inline constexpr std::string_view LEAVE_ROOM = "leaveRoom";
/// userId, seconds, params, ticket (the inviter's own number for it)
inline constexpr std::string_view INVITE = "invite";
/// invitationId, accept
inline constexpr std::string_view ANSWER_INVITATION = "answerInvitation";
inline constexpr std::string_view INIT_BUDDY_LIST = "initBuddyList";
/// name
inline constexpr std::string_view ADD_BUDDY = "addBuddy";
inline constexpr std::string_view REMOVE_BUDDY = "removeBuddy";
/// variables (those that change)
inline constexpr std::string_view SET_BUDDY_VARIABLES = "setBuddyVariables";

// From the server

/// user, rooms (those that every user sees)
inline constexpr std::string_view LOGGED_IN = "loggedIn";
/// rooms
inline constexpr std::string_view SUBSCRIBED = "subscribed";
/// room, users (in the order of their arrival)
inline constexpr std::string_view ROOM_JOINED = "roomJoined";
/// room (a name), user
inline constexpr std::string_view USER_ENTERED = "userEntered";
/// room (a name), userId. The one who left gets it too.
inline constexpr std::string_view USER_LEFT = "userLeft";
/// room (a name), userCount
inline constexpr std::string_view USER_COUNT = "userCount";
/// invitationId, inviterId, params
inline constexpr std::string_view INVITATION = "invitation";
/// ticket, userId, accepted. An invitation that expires counts as not accepted.
inline constexpr std::string_view INVITATION_REPLY = "invitationReply";
/// text
inline constexpr std::string_view ADMIN_MESSAGE = "adminMessage";
inline constexpr std::string_view MODERATOR_MESSAGE = "moderatorMessage";
/// buddies, variables (the user's own)
inline constexpr std::string_view BUDDY_LIST = "buddyList";
/// These three are a buddy.
inline constexpr std::string_view BUDDY_ADDED = "buddyAdded";
inline constexpr std::string_view BUDDY_VARIABLES = "buddyVariables";
inline constexpr std::string_view BUDDY_ONLINE = "buddyOnline";
/// name
inline constexpr std::string_view BUDDY_REMOVED = "buddyRemoved";
/// request (the kind that failed), subject (the name that it gave), message
inline constexpr std::string_view FAILED = "failed";

} // namespace brisvale::gameserver::kind
