/*
 * Mirrors the server's buddy list and raises an event when the list is replaced or a buddy comes
 * or goes. News about a known buddy is passed to that `Buddy`, which raises the event on itself,
 * not on this manager.
 */
#include "multiplayer/model/BuddyManager.h"

#include "multiplayer/model/Events.h"
#include "platform/gameserver/Entities.h"

#include <algorithm>

namespace brisvale::multiplayer {

void BuddyManager::setBuddyList(std::vector<BuddyPtr> buddies) {
    _buddies = std::move(buddies);
    BuddyListEvent(BuddyListEvent::NEW_BUDDYLIST, _buddies).dispatchOn(*this);
}

BuddyPtr BuddyManager::getBuddyByName(std::string_view name) const {
    const auto found = std::ranges::find(_buddies, name, &Buddy::name);
    return found != _buddies.end() ? *found : nullptr;
}

void BuddyManager::updateBuddy(const gameserver::Buddy& buddy) {
    if (const BuddyPtr known = getBuddyByName(buddy.name)) {
        known->update(buddy);
    }
}

void BuddyManager::addBuddy(const BuddyPtr& buddy) {
    _buddies.push_back(buddy);
    BuddyListEvent(BuddyListEvent::BUDDY_ADDED, {buddy}).dispatchOn(*this);
}

void BuddyManager::removeBuddy(std::string_view name) {
    // The pointer is fetched before the erase because the event still has to carry the buddy. An
    // unknown name raises nothing.
    if (const BuddyPtr removed = getBuddyByName(name)) {
        std::erase(_buddies, removed);
        BuddyListEvent(BuddyListEvent::BUDDY_REMOVED, {removed}).dispatchOn(*this);
    }
}

} // namespace brisvale::multiplayer
