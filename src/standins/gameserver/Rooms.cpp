/*
 * Rooms are kept by name, and membership is the list of user ids in each. The lobbies and the
 * matchmaking room stand from the constructor on; game rooms come with `create` and go when their
 * last user leaves. Joining and leaving pass through `enter` and `exit`, which keep `userCount`
 * equal to the list's size, and tell the users inside and those who follow the group. `enter`
 * looks up every user in the room, so `leaveAll` must run while a departing user is still among
 * the zone's users.
 */
#include "standins/gameserver/Rooms.h"

#include "platform/gameserver/Protocol.h"

#include <algorithm>

namespace brisvale::standins {

using namespace gameserver;

namespace {

constexpr const char* LOBBIES = "lobbies";
constexpr const char* MATCHMAKING = "matchfinding";
constexpr const char* GAMES = "games";
constexpr int MATCHMAKING_SIZE = 400;
constexpr int MAX_GAME_ROOM_SIZE = 2;
// Counts every room the user is in, lobbies included, and is tested when a game room is made.
constexpr std::size_t MAX_ROOMS_PER_USER = 16;
/// Small enough that a full room's users fit into one frame.
constexpr std::size_t MAX_VARIABLE_BYTES = std::size_t{32} * 1024;
// Holds the keys that `Progress::variablesOf` writes. A player could overwrite one that is left
// out here.
constexpr const char* SERVER_VARIABLES[] = {"profile", "statistic", "points", "databaseId"};

// The brief copy leaves out the sender's variables, so that messages do not carry them.
Frame message(std::string_view frameKind, const User& sender, const TypedObject& fields) {
    const User brief{.id = sender.id, .name = sender.name, .guest = sender.guest};
    return {frameKind,
            {{"sender", brief.form()}, {"text", fields.getText("text")}, {"data", fields.getObject("data")}}};
}

} // namespace

Rooms::Rooms(Zone& zone, int lobbies, int lobbySize) : _zone(zone) {
    for (int number = 1; number <= lobbies; ++number) {
        const std::string name = "Lobby " + std::to_string(number);
        _rooms[name] = {.name = name, .group = LOBBIES, .maxUsers = lobbySize};
    }
    _rooms["Matchmaking"] = {.name = "Matchmaking", .group = MATCHMAKING, .maxUsers = MATCHMAKING_SIZE};
}

// This also follows the lobbies, so a later `subscribe` to that group is refused.
TypedArray Rooms::showLobbies(Peer& peer) {
    peer.groups.insert(LOBBIES);
    return formsOf(LOBBIES);
}

const Room* Rooms::findJoined(const Peer& peer, std::string_view name) const {
    const auto found = _rooms.find(name);
    return found != _rooms.end() && found->second.holds(peer.user.id) ? &found->second : nullptr;
}

// A maker who has left the room does not count as such until they join it again.
const Room* Rooms::findMadeBy(const Peer& peer, std::string_view name) const {
    const auto maker = _makers.find(name);
    return maker != _makers.end() && maker->second == peer.user.id ? findJoined(peer, name) : nullptr;
}

void Rooms::subscribe(Peer& peer, Fields fields) {
    const std::string& group = fields.getText("group");
    if (group != LOBBIES && group != MATCHMAKING) {
        peer.refuse(kind::SUBSCRIBE, group, "there is no such group to follow");
    } else if (!peer.groups.insert(group).second) {
        peer.refuse(kind::SUBSCRIBE, group, "the group is followed already");
    } else {
        peer.send({kind::SUBSCRIBED, {{"rooms", formsOf(group)}}});
    }
}

void Rooms::create(Peer& peer, Fields fields) {
    const Room room = Room::read(fields);
    if (room.name.empty() || room.group != GAMES || room.maxUsers < 1 || room.maxUsers > MAX_GAME_ROOM_SIZE) {
        peer.refuse(kind::CREATE_ROOM, room.name, "only named game rooms for one or two can be made");
    } else if (_rooms.contains(room.name)) {
        peer.refuse(kind::CREATE_ROOM, room.name, "a room of that name exists");
    } else if (roomsOf(peer).size() >= MAX_ROOMS_PER_USER) {
        peer.refuse(kind::CREATE_ROOM, room.name, "the user is in too many rooms");
    } else {
        _makers[room.name] = peer.user.id;
        enter(peer, _rooms[room.name] = room);
    }
}

void Rooms::join(Peer& peer, Fields fields) {
    const std::string& name = fields.getText("room");
    const std::string& toLeave = fields.getText("leave");
    const auto found = _rooms.find(name);
    if (found == _rooms.end()) {
        peer.refuse(kind::JOIN_ROOM, name, "there is no such room");
        return;
    }
    Room& room = found->second;
    const bool inside = room.holds(peer.user.id);
    // A user may leave and join the same room in one request, even when it is full. A game room is
    // the exception: the `exit` of its only user would erase it, and `room` would refer to
    // nothing.
    if (inside && (toLeave != name || room.group == GAMES)) {
        peer.refuse(kind::JOIN_ROOM, name, "the room is joined already");
    } else if (!inside && room.userCount >= room.maxUsers) {
        peer.refuse(kind::JOIN_ROOM, name, "the room is full");
    } else {
        // Comes after the checks, so that a refused join leaves the user where they were.
        exit(peer, toLeave);
        enter(peer, room);
    }
}

void Rooms::leave(Peer& peer, Fields fields) {
    exit(peer, fields.getText("room"));
}

void Rooms::leaveAll(Peer& peer) {
    // `roomsOf` returns copies of the names, as `exit` can erase a room while the loop runs.
    for (const std::string& name : roomsOf(peer)) {
        exit(peer, name);
    }
}

void Rooms::enter(Peer& peer, Room& room) {
    // Sent before the newcomer is added, who learns of everybody, itself included, from the reply
    // below.
    _zone.sendTo(room.userIds, {kind::USER_ENTERED, {{"room", room.name}, {"user", peer.user.form()}}});
    room.userIds.push_back(peer.user.id);
    room.userCount = static_cast<int>(room.userIds.size());
    TypedArray users;
    for (const int id : room.userIds) {
        users.push_back(_zone.users.at(id)->user.form());
    }
    peer.send({kind::ROOM_JOINED, {{"room", room.form()}, {"users", std::move(users)}}});
    announceCount(room);
}

// A room that is not joined, or not there, is passed over, so `join` can hand on whatever it was
// asked to leave. `name` is still read after the room is erased, so it must not refer to the
// room's own name.
void Rooms::exit(Peer& peer, const std::string& name) {
    if (findJoined(peer, name) == nullptr) {
        return;
    }
    Room& room = _rooms.at(name);
    // The leaver is still on the list, and so is told too.
    _zone.sendTo(room.userIds, {kind::USER_LEFT, {{"room", name}, {"userId", peer.user.id}}});
    std::erase(room.userIds, peer.user.id);
    room.userCount = static_cast<int>(room.userIds.size());
    // Has to come before the erasing below, after which `room` is gone.
    announceCount(room);
    if (room.group == GAMES && room.userIds.empty()) {
        _rooms.erase(name);
        _makers.erase(name);
        // A match that nobody ended is over with its room, and a room of the same name later is another.
        for (Peer& player : _zone.peers) {
            if (player.match.room == name) {
                player.match = {};
            }
        }
    }
}

void Rooms::announceCount(const Room& room) {
    std::vector<int> followers;
    for (const auto& [id, peer] : _zone.users) {
        if (peer->groups.contains(room.group)) {
            followers.push_back(id);
        }
    }
    _zone.sendTo(followers, {kind::USER_COUNT, {{"room", room.name}, {"userCount", room.userCount}}});
}

void Rooms::setVariables(Peer& peer, Fields fields) {
    const TypedObject& changed = fields.getObject("variables");
    // Merged into a copy, so that a refusal changes nothing, and the size limit holds for the
    // whole set and not just for one change.
    TypedObject all = peer.user.variables;
    all.merge(changed);
    if (std::ranges::any_of(SERVER_VARIABLES, [&](const char* name) { return changed.has(name); })) {
        peer.refuse(kind::USER_VARIABLES, "", "that variable is the server's to set");
    } else if (toBinary(all).size() > MAX_VARIABLE_BYTES) {
        peer.refuse(kind::USER_VARIABLES, "", "the variables are too large");
    } else {
        shareVariables(peer, changed);
    }
}

// Nothing is refused here, as the server's own variables come this way too. The set sends one
// frame to somebody who shares two rooms with the peer, and the peer is told even when it is in no
// room.
void Rooms::shareVariables(Peer& peer, const TypedObject& changed) {
    peer.user.variables.merge(changed);
    std::set<int> audience{peer.user.id};
    for (const std::string& name : roomsOf(peer)) {
        const std::vector<int>& ids = _rooms.at(name).userIds;
        audience.insert(ids.begin(), ids.end());
    }
    _zone.sendTo({audience.begin(), audience.end()},
                 {kind::USER_VARIABLES, {{"userId", peer.user.id}, {"variables", changed}}});
}

void Rooms::publicMessage(Peer& peer, Fields fields) {
    if (const Room* room = findJoined(peer, fields.getText("room"))) {
        _zone.sendTo(room->userIds, message(kind::PUBLIC_MESSAGE, peer.user, fields));
    }
}

void Rooms::privateMessage(Peer& peer, Fields fields) {
    if (const Peer* receiver = _zone.findPeer(fields.getInt("userId"))) {
        std::vector<int> audience{receiver->user.id};
        // The sender gets a copy, but just one frame when it writes to itself.
        if (receiver != &peer) {
            audience.push_back(peer.user.id);
        }
        _zone.sendTo(audience, message(kind::PRIVATE_MESSAGE, peer.user, fields));
    }
}

TypedArray Rooms::formsOf(std::string_view group) const {
    TypedArray forms;
    for (const auto& [name, room] : _rooms) {
        if (room.group == group) {
            forms.push_back(room.form());
        }
    }
    return forms;
}

std::vector<std::string> Rooms::roomsOf(const Peer& peer) const {
    std::vector<std::string> names;
    for (const auto& [name, room] : _rooms) {
        if (room.holds(peer.user.id)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace brisvale::standins
