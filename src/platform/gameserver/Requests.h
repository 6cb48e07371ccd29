#pragma once

#include "platform/gameserver/Wire.h"

namespace brisvale::gameserver {

/// A piece of server logic that can be attached to a room.
struct RoomExtension {
    std::string id;
    std::string className;
};

/// What a new room is to be like.
struct RoomSettings {
    std::string name;
    std::string group;
    int maxUsers = 0;
    TypedObject variables;
    RoomExtension extension;
};

/// The frames that a client can send.
namespace request {

/// An empty name logs in a guest.
Frame login(std::string_view zone, std::string_view name = {}, std::string_view password = {}, TypedObject params = {});
/// Without a room, it goes to the zone's extension.
Frame extension(std::string_view command, TypedObject params = {}, std::string_view room = {});
Frame subscribe(std::string_view group);
Frame createRoom(const RoomSettings& settings);
Frame joinRoom(std::string_view room, std::string_view roomToLeave = {});
Frame leaveRoom(std::string_view room);
Frame setUserVariables(TypedObject variables);
/// The reply names the ticket, so that the inviter can tell which invitation it answers.
Frame invite(int userId, int seconds, TypedObject params, int ticket);
Frame answerInvitation(int invitationId, bool accept);
Frame publicMessage(std::string_view room, std::string_view text, TypedObject data);
Frame privateMessage(int userId, std::string_view text, TypedObject data);
Frame initBuddyList();
Frame addBuddy(std::string_view name);
Frame removeBuddy(std::string_view name);
Frame setBuddyVariables(TypedObject variables);

} // namespace request

} // namespace brisvale::gameserver
