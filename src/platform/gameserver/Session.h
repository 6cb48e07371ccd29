#pragma once

#include "platform/core/Signal.h"
#include "platform/gameserver/Entities.h"
#include "platform/gameserver/Wire.h"

namespace brisvale::gameserver {

/// An invitation as the invited user gets it.
struct Invitation {
    int id = 0;
    int inviterId = 0;
    TypedObject params;
};

/// The answer to an invitation, as the inviter gets it.
struct InvitationReply {
    int ticket = 0;
    int inviteeId = 0;
    bool accepted = false;
};

/// A message from another user, with whatever data goes along.
struct ChatMessage {
    User sender;
    std::string text;
    TypedObject data;
};

/// What a client knows of the server, kept up to date from the frames it is given. Each signal is raised once the
/// change is made. It knows its own user, and those with whom it shares a room. A frame that makes no sense is dropped.
class Session final {
public:
    void apply(const Frame& frame);
    void clear();

    /// Null before the login.
    const User* mySelf() const { return _myId ? findUser(*_myId) : nullptr; }
    const User* findUser(int id) const;
    /// The rooms of the groups that the client follows.
    const std::vector<Room>& roomList() const { return _roomList; }
    /// In the order in which they were joined.
    const std::vector<Room>& joinedRooms() const { return _joinedRooms; }
    const Room* findJoinedRoom(std::string_view name) const;
    std::vector<const User*> usersOf(std::string_view joinedRoom) const;
    const std::vector<Buddy>& buddies() const { return _buddies; }
    const TypedObject& myBuddyVariables() const { return _myBuddyVariables; }

    using Text = const std::string&;

    Signal<const User&> loggedIn;
    Signal<Text> loginFailed;
    Signal<Text, const TypedObject&> extensionResponse;
    /// With the rooms that have become visible.
    Signal<const std::vector<Room>&> subscribed;
    Signal<Text> subscriptionFailed;

    Signal<const Room&> roomJoined;
    Signal<Text> roomJoinFailed;
    /// The room's name, and why.
    Signal<Text, Text> roomCreationFailed;
    Signal<const Room&, const User&> userEntered;
    /// Also for the client's own user.
    Signal<const Room&, const User&> userLeft;
    Signal<const Room&> userCountChanged;
    Signal<const User&> userVariablesUpdated;

    Signal<const Invitation&> invited;
    Signal<const InvitationReply&> invitationAnswered;
    Signal<const ChatMessage&> publicMessage;
    Signal<const ChatMessage&> privateMessage;
    Signal<Text> adminMessage;
    Signal<Text> moderatorMessage;

    Signal<> buddyListReady;
    Signal<const Buddy&> buddyAdded;
    Signal<const Buddy&> buddyRemoved;
    /// The buddy, and whether it is the client's own user.
    Signal<const Buddy&, bool> buddyVariablesUpdated;
    Signal<const Buddy&, bool> buddyOnlineStateUpdated;
    Signal<Text> buddyError;

private:
    void onLoggedIn(const TypedObject& fields);
    void onFailed(const TypedObject& fields);
    void onSubscribed(const TypedObject& fields);
    void onRoomJoined(const TypedObject& fields);
    void onUserEntered(const TypedObject& fields);
    void onUserLeft(const TypedObject& fields);
    void onUserCount(const TypedObject& fields);
    void onUserVariables(const TypedObject& fields);
    void onBuddyList(const TypedObject& fields);
    void onBuddyRemoved(const TypedObject& fields);
    void onBuddyChanged(const TypedObject& fields, const Signal<const Buddy&, bool>& signal);

    User readUser(const TypedObject& form) const;
    ChatMessage readMessage(const TypedObject& fields) const;
    const User& admit(Room& room, const TypedObject& userForm);
    void forgetIfStranger(int userId);

    std::optional<int> _myId;
    std::map<int, User> _users;
    std::vector<Room> _roomList;
    std::vector<Room> _joinedRooms;
    std::vector<Buddy> _buddies;
    TypedObject _myBuddyVariables;
};

} // namespace brisvale::gameserver
