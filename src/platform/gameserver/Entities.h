#pragma once

#include "platform/gameserver/TypedObject.h"

namespace brisvale::gameserver {

/// Somebody who is logged in to the server.
struct User {
    int id = 0;
    /// The login name, which the server chooses.
    std::string name;
    bool guest = false;
    bool admin = false;
    /// On a client: this is its own user.
    bool me = false;
    TypedObject variables;

    static User read(const TypedObject& form);
    TypedObject form() const;
};

/// A place where users meet: a lobby, or the room of one match.
struct Room {
    std::string name;
    std::string group;
    int maxUsers = 0;
    int userCount = 0;
    TypedObject variables;
    /// In the order of their arrival. A client knows them only for the rooms that it has joined.
    std::vector<int> userIds;

    static Room read(const TypedObject& form);
    TypedObject form() const;
    bool holds(int userId) const;
};

/// An entry in a user's buddy list.
struct Buddy {
    /// The buddy's login name.
    std::string name;
    bool online = false;
    TypedObject variables;

    static Buddy read(const TypedObject& form);
    TypedObject form() const;
};

} // namespace brisvale::gameserver
