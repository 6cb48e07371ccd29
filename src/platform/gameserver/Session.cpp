/*
 * Keeps a client's picture of the server up to date from the frames that it receives, and raises
 * signals about the changes. Frames enter through `apply`, which picks a handler by kind; the
 * handler changes the state first and then emits, so listeners see the new state. `_users` holds
 * the client's own user and everyone in a joined room, and `admit` and `forgetIfStranger` keep it
 * so. `_roomList` is separate from `_joinedRooms`: its rooms carry a user count but no user ids.
 * `clear` empties everything without a signal.
 */
#include "platform/gameserver/Session.h"

#include "platform/core/Log.h"
#include "platform/gameserver/Protocol.h"

#include <algorithm>

namespace brisvale::gameserver {
namespace {

// Gives a pointer to the element itself, so that callers can change it in place, or null. With
// equal names the first one wins.
template <typename Entities>
auto* findNamed(Entities& entities, std::string_view name) {
    const auto found = std::ranges::find(entities, name, &Entities::value_type::name);
    return found != entities.end() ? &*found : nullptr;
}

template <typename Entity>
std::vector<Entity> readAll(const TypedArray& forms) {
    std::vector<Entity> entities;
    for (const TypedObject& form : forms) {
        entities.push_back(Entity::read(form));
    }
    return entities;
}

} // namespace

void Session::apply(const Frame& frame) {
    const TypedObject& fields = frame.fields;
    // This comes before the login check, because a refused login arrives while `_myId` is still
    // unset.
    if (frame.kind == kind::FAILED) {
        onFailed(fields);
    } else if (!_myId) {
        // Until the login succeeds, other frames are dropped silently, since the handlers below
        // count on the client's own user. A second login frame later on ends in the last branch.
        if (frame.kind == kind::LOGGED_IN) {
            onLoggedIn(fields);
        }
    } else if (frame.kind == kind::PRIVATE_MESSAGE) {
        privateMessage.emit(readMessage(fields));
    } else if (frame.kind == kind::PUBLIC_MESSAGE) {
        publicMessage.emit(readMessage(fields));
    } else if (frame.kind == kind::EXTENSION) {
        extensionResponse.emit(fields.getText("command"), fields.getObject("params"));
    } else if (frame.kind == kind::USER_VARIABLES) {
        onUserVariables(fields);
    } else if (frame.kind == kind::SUBSCRIBED) {
        onSubscribed(fields);
    } else if (frame.kind == kind::ROOM_JOINED) {
        onRoomJoined(fields);
    } else if (frame.kind == kind::USER_ENTERED) {
        onUserEntered(fields);
    } else if (frame.kind == kind::USER_LEFT) {
        onUserLeft(fields);
    } else if (frame.kind == kind::USER_COUNT) {
        onUserCount(fields);
    } else if (frame.kind == kind::INVITATION) {
        invited.emit({fields.getInt("invitationId"), fields.getInt("inviterId"), fields.getObject("params")});
    } else if (frame.kind == kind::INVITATION_REPLY) {
        invitationAnswered.emit({fields.getInt("ticket"), fields.getInt("userId"), fields.getBool("accepted")});
    } else if (frame.kind == kind::ADMIN_MESSAGE) {
        adminMessage.emit(fields.getText("text"));
    } else if (frame.kind == kind::MODERATOR_MESSAGE) {
        moderatorMessage.emit(fields.getText("text"));
    } else if (frame.kind == kind::BUDDY_LIST) {
        onBuddyList(fields);
    } else if (frame.kind == kind::BUDDY_ADDED) {
        buddyAdded.emit(_buddies.emplace_back(Buddy::read(fields)));
    } else if (frame.kind == kind::BUDDY_REMOVED) {
        onBuddyRemoved(fields);
    } else if (frame.kind == kind::BUDDY_VARIABLES) {
        onBuddyChanged(fields, buddyVariablesUpdated);
    } else if (frame.kind == kind::BUDDY_ONLINE) {
        onBuddyChanged(fields, buddyOnlineStateUpdated);
    } else {
        log::debug("game server: dropped a frame of unexpected kind");
    }
}

void Session::clear() {
    _myId.reset();
    _users.clear();
    _roomList.clear();
    _joinedRooms.clear();
    _buddies.clear();
    _myBuddyVariables = {};
}

const User* Session::findUser(int id) const {
    const auto found = _users.find(id);
    return found != _users.end() ? &found->second : nullptr;
}

const Room* Session::findJoinedRoom(std::string_view name) const {
    return findNamed(_joinedRooms, name);
}

std::vector<const User*> Session::usersOf(std::string_view joinedRoom) const {
    std::vector<const User*> users;
    if (const Room* room = findJoinedRoom(joinedRoom)) {
        for (const int id : room->userIds) {
            // `at` relies on the rule that each id in a joined room has an entry in `_users`. The
            // pointers lead into that map, so they should not be kept while further frames are
            // applied.
            users.push_back(&_users.at(id));
        }
    }
    return users;
}

void Session::onLoggedIn(const TypedObject& fields) {
    // The id must be set before `readUser` runs, which compares against it to mark the user as
    // `me`.
    _myId = fields.getObject("user").getInt("id");
    _roomList = readAll<Room>(fields.getArray("rooms"));
    loggedIn.emit(_users[*_myId] = readUser(fields.getObject("user")));
}

void Session::onFailed(const TypedObject& fields) {
    const std::string& request = fields.getText("request");
    const std::string& message = fields.getText("message");
    if (request == kind::LOGIN) {
        loginFailed.emit(message);
    } else if (request == kind::SUBSCRIBE) {
        subscriptionFailed.emit(message);
    } else if (request == kind::JOIN_ROOM) {
        roomJoinFailed.emit(message);
    } else if (request == kind::CREATE_ROOM) {
        roomCreationFailed.emit(fields.getText("subject"), message);
    } else if (request == kind::INIT_BUDDY_LIST || request == kind::ADD_BUDDY || request == kind::REMOVE_BUDDY ||
               request == kind::SET_BUDDY_VARIABLES) {
        buddyError.emit(message);
    } else {
        log::warning("the game server refused {}: {}", request, message);
    }
}

void Session::onSubscribed(const TypedObject& fields) {
    const auto rooms = readAll<Room>(fields.getArray("rooms"));
    _roomList.insert(_roomList.end(), rooms.begin(), rooms.end());
    // Listeners get only the rooms that this subscription added, not the whole list.
    subscribed.emit(rooms);
}

void Session::onRoomJoined(const TypedObject& fields) {
    Room room = Room::read(fields.getObject("room"));
    // Joined rooms are looked up by name, so a nameless or repeated one is ignored.
    if (room.name.empty() || findJoinedRoom(room.name) != nullptr) {
        return;
    }
    for (const TypedObject& form : fields.getArray("users")) {
        admit(room, form);
    }
    // The room is stored only once its users are admitted, so listeners find it complete.
    roomJoined.emit(_joinedRooms.emplace_back(std::move(room)));
}

void Session::onUserEntered(const TypedObject& fields) {
    if (Room* room = findNamed(_joinedRooms, fields.getText("room"))) {
        userEntered.emit(*room, admit(*room, fields.getObject("user")));
    }
}

void Session::onUserLeft(const TypedObject& fields) {
    Room* room = findNamed(_joinedRooms, fields.getText("room"));
    const int id = fields.getInt("userId");
    // Erasing nothing means that the user was not in this room. Stopping there also keeps the `at`
    // calls below from throwing.
    if (room == nullptr || std::erase(room->userIds, id) == 0) {
        return;
    }
    room->userCount = static_cast<int>(room->userIds.size());
    if (id != _myId) {
        // The signal needs the user's entry, so it is forgotten only afterwards.
        userLeft.emit(*room, _users.at(id));
        forgetIfStranger(id);
        return;
    }
    // The client itself has left. The copy outlives the erased room, for the signal and for the
    // clean-up. Say users 1 (the client), 2 and 3 shared this room and 2 is also in another joined
    // one: `left.userIds` is then 2 and 3, and only 3 is forgotten.
    const Room left = *room;
    std::erase_if(_joinedRooms, [&](const Room& joined) { return joined.name == left.name; });
    userLeft.emit(left, _users.at(id));
    for (const int stayer : left.userIds) {
        forgetIfStranger(stayer);
    }
}

void Session::onUserCount(const TypedObject& fields) {
    // Looks in `_roomList` only; the count of a joined room follows from its `userIds`.
    if (Room* room = findNamed(_roomList, fields.getText("room"))) {
        room->userCount = fields.getInt("userCount");
        userCountChanged.emit(*room);
    }
}

void Session::onUserVariables(const TypedObject& fields) {
    if (const auto user = _users.find(fields.getInt("userId")); user != _users.end()) {
        // Merged and not replaced, because the frame carries only the variables that change.
        user->second.variables.merge(fields.getObject("variables"));
        userVariablesUpdated.emit(user->second);
    }
}

void Session::onBuddyList(const TypedObject& fields) {
    _buddies = readAll<Buddy>(fields.getArray("buddies"));
    _myBuddyVariables = fields.getObject("variables");
    buddyListReady.emit();
}

void Session::onBuddyRemoved(const TypedObject& fields) {
    if (const auto found = std::ranges::find(_buddies, fields.getText("name"), &Buddy::name); found != _buddies.end()) {
        // Copied so that listeners can still read the buddy after it has left the list.
        const Buddy removed = *found;
        _buddies.erase(found);
        buddyRemoved.emit(removed);
    }
}

// Serves both buddy signals, whose second argument tells whether the change is the user's own.
// Such a frame carries a whole buddy, so the old entry is replaced. A name that is neither the
// user's own nor in the list is ignored.
void Session::onBuddyChanged(const TypedObject& fields, const Signal<const Buddy&, bool>& signal) {
    const Buddy changed = Buddy::read(fields);
    if (changed.name == mySelf()->name) {
        _myBuddyVariables = changed.variables;
        signal.emit(changed, true);
    } else if (Buddy* buddy = findNamed(_buddies, changed.name)) {
        signal.emit(*buddy = changed, false);
    }
}

User Session::readUser(const TypedObject& form) const {
    User user = User::read(form);
    user.me = user.id == _myId;
    return user;
}

// The sender is read from the message and not stored, so it may be somebody who shares no room
// with this client.
ChatMessage Session::readMessage(const TypedObject& fields) const {
    return {readUser(fields.getObject("sender")), fields.getText("text"), fields.getObject("data")};
}

// Puts a user into the room and stores or refreshes the entry in `_users`. Somebody already
// present keeps their place in the order of arrival. The count is taken from the ids, so a room
// announced with 5 users but listing 3 ends at 3.
const User& Session::admit(Room& room, const TypedObject& userForm) {
    User user = readUser(userForm);
    if (!room.holds(user.id)) {
        room.userIds.push_back(user.id);
    }
    room.userCount = static_cast<int>(room.userIds.size());
    const int id = user.id;
    return _users[id] = std::move(user);
}

// Call it after the user, or the whole room, has been taken out of `_joinedRooms`; otherwise that
// room still holds them and nothing is erased. The client's own user stays even when it is in no
// room.
void Session::forgetIfStranger(int userId) {
    if (userId != _myId && std::ranges::none_of(_joinedRooms, [&](const Room& room) { return room.holds(userId); })) {
        _users.erase(userId);
    }
}

} // namespace brisvale::gameserver
