/*
 * Matches social friends to game server buddies and keeps each matched friend bound to its buddy.
 * The friends come through setData and the buddies through events of the buddy manager; a full
 * list is remembered, so either side may come first. Once both are there, the friends are bound
 * and, a single time, the names of the app users go to the server connector. Binding and unbinding
 * end with NEW_FRIENDS_DATA.
 */
#include "multiplayer/portal/social/FriendsController.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/Buddy.h"
#include "multiplayer/model/BuddyManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/ServerInterface.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace brisvale::multiplayer {

FriendsController::FriendsController(Connector& connector, std::string pictureHost)
    : _connector(connector), _pictureHost(std::move(pictureHost)) {
    BuddyManager& buddies = connector.buddyManager();
    _listeners += buddies.on(BuddyListEvent::NEW_BUDDYLIST, [this](const BuddyListEvent& event) {
        _lastBuddyList = event.buddies();
        applyBuddyList();
    });
    _listeners +=
        buddies.on(BuddyListEvent::BUDDY_ADDED, [this](const BuddyListEvent& event) { bind(event.buddies()); });
    _listeners += buddies.on(BuddyListEvent::BUDDY_REMOVED, [this](const BuddyListEvent& event) {
        if (!event.buddies().empty()) {
            unbind(*event.buddies().front());
        }
    });
}

// The new friends start unbound, so the remembered buddy list is applied to them at once. An empty
// list of records also counts as data.
void FriendsController::setData(const Value::List& records) {
    _friends.clear();
    for (const Value& record : records) {
        _friends.push_back(std::make_shared<Friend>(record, _connector.configManager(), _pictureHost));
    }
    _hasData = true;
    applyBuddyList();
}

// A friend without a buddy is offline by default and so does not match.
bool FriendsController::checkFriendInRoom(std::string_view lobby) const {
    return std::ranges::any_of(
        _friends, [lobby](const FriendPtr& each) { return each->online() && each->actualLobby() == lobby; });
}

FriendPtr FriendsController::getFriendById(std::string_view id) const {
    const auto found = std::ranges::find(_friends, id, &Friend::id);
    return found != _friends.end() ? *found : nullptr;
}

// The name joins origin and id, so a friend with origin fb and id 42 is found as fb#42.
FriendPtr FriendsController::getFriendByName(std::string_view sfsName) const {
    const auto found = std::ranges::find(_friends, sfsName, &Friend::sfsName);
    return found != _friends.end() ? *found : nullptr;
}

// Sorts the stored list itself and returns a reference to it, so a later setData changes what the
// caller holds. Friends with unknown points have -1 and come after those with 0 or more.
const FriendsController::Friends& FriendsController::getListForFriendsWindow() {
    std::ranges::stable_sort(_friends, [](const FriendPtr& a, const FriendPtr& b) {
        return a->points() != b->points() ? a->points() > b->points() : a->name() < b->name();
    });
    return _friends;
}

// Names without a friend are skipped, so the result can be shorter than the input; a name given
// twice yields its friend twice.
FriendsController::Friends FriendsController::getActiveFriendsList(const std::vector<std::string>& sfsNames) const {
    Friends found;
    for (const std::string& sfsName : sfsNames) {
        if (FriendPtr each = getFriendByName(sfsName)) {
            found.push_back(std::move(each));
        }
    }
    return found;
}

int FriendsController::friendsCount() const {
    return static_cast<int>(std::ranges::count_if(_friends, [](const FriendPtr& each) { return each->points() >= 0; }));
}

FriendPtr FriendsController::friendOf(const Buddy& buddy) const {
    // A buddy who has yet to log in has published no social id, and would stay unbound when they do.
    return buddy.socialId().empty() ? getFriendByName(buddy.name()) : getFriendById(buddy.socialId());
}

void FriendsController::applyBuddyList() {
    if (!_hasData || !_lastBuddyList) {
        return;
    }
    bind(*_lastBuddyList);
    // The exchange sets the flag and yields its old value, so just the first pass synchronizes.
    // Later lists or new friends are bound without another request.
    if (!std::exchange(_synchronized, true)) {
        synchronize();
    }
}

// Takes a copy, as a friend's listener may bring a new list about.
void FriendsController::bind(std::vector<BuddyPtr> buddies) {
    if (!_hasData) {
        return;
    }
    for (const BuddyPtr& buddy : buddies) {
        if (const FriendPtr found = friendOf(*buddy)) {
            found->updateData(buddy);
        } else {
            log::debug("friend: {} not found", buddy->name());
        }
    }
    dispatch(NEW_FRIENDS_DATA);
}

void FriendsController::unbind(const Buddy& buddy) {
    if (!_hasData) {
        return;
    }
    // The friend stays in the list and loses only its buddy data.
    if (const FriendPtr found = friendOf(buddy)) {
        found->clear();
    }
    dispatch(NEW_FRIENDS_DATA);
}

void FriendsController::synchronize() {
    std::vector<std::string> names;
    // Friends who do not use the app are left out, as the names stand for accounts on the game
    // server.
    for (const FriendPtr& each : _friends) {
        if (each->isAppUser()) {
            names.push_back(each->sfsName());
        }
    }
    _connector.serverConnector().syncFBFriends(names);
}

} // namespace brisvale::multiplayer
