/*
 * Converts users, rooms and buddies to and from the typed objects that frames carry; `read` and
 * `form` of one type must use the same keys, or a value is lost on the way.
 */
#include "platform/gameserver/Entities.h"

#include <algorithm>

namespace brisvale::gameserver {

// `me` is not among the fields; it stays false until `Session::readUser` compares the ids.
User User::read(const TypedObject& form) {
    return {.id = form.getInt("id"),
            .name = form.getText("name"),
            .guest = form.getBool("guest"),
            .admin = form.getBool("admin"),
            .variables = form.getObject("variables")};
}

TypedObject User::form() const {
    return {{"id", id}, {"name", name}, {"guest", guest}, {"admin", admin}, {"variables", variables}};
}

// `userIds` is left empty: the users of a joined room arrive beside it, and `Session::admit` adds
// them.
Room Room::read(const TypedObject& form) {
    return {.name = form.getText("name"),
            .group = form.getText("group"),
            .maxUsers = form.getInt("maxUsers"),
            .userCount = form.getInt("userCount"),
            .variables = form.getObject("variables")};
}

TypedObject Room::form() const {
    return {
        {"name", name}, {"group", group}, {"maxUsers", maxUsers}, {"userCount", userCount}, {"variables", variables}};
}

bool Room::holds(int userId) const {
    return std::ranges::find(userIds, userId) != userIds.end();
}

Buddy Buddy::read(const TypedObject& form) {
    return {.name = form.getText("name"), .online = form.getBool("online"), .variables = form.getObject("variables")};
}

TypedObject Buddy::form() const {
    return {{"name", name}, {"online", online}, {"variables", variables}};
}

} // namespace brisvale::gameserver
