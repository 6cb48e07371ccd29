#pragma once

#include "multiplayer/portal/social/Friend.h"
#include "platform/core/Value.h"

namespace brisvale::multiplayer {

/// Joins the user's social friends with the buddy list that the game server keeps, whichever arrives first. The first
/// time it has both, it brings the server's list to exactly those friends who use the game.
class FriendsController final : public EventDispatcher {
public:
    using Friends = std::vector<FriendPtr>;

    static constexpr EventType<> NEW_FRIENDS_DATA{"newFriendsData"};

    FriendsController(Connector& connector, std::string pictureHost);

    /// Replaces the friends by those of the records.
    void setData(const Value::List& records);
    bool hasData() const { return _hasData; }

    /// Whether a friend is online in that lobby.
    bool checkFriendInRoom(std::string_view lobby) const;
    bool checkFriend(std::string_view id) const { return getFriendById(id) != nullptr; }
    FriendPtr getFriendById(std::string_view id) const;
    FriendPtr getFriendByName(std::string_view sfsName) const;
    /// Sorts the friends by their points, the best first, and then by name.
    const Friends& getListForFriendsWindow();
    /// In the order of the names.
    Friends getActiveFriendsList(const std::vector<std::string>& sfsNames) const;
    /// Of the friends whose points are known.
    int friendsCount() const;

private:
    FriendPtr friendOf(const Buddy& buddy) const;
    void applyBuddyList();
    void bind(std::vector<BuddyPtr> buddies);
    void unbind(const Buddy& buddy);
    void synchronize();

    Connector& _connector;
    std::string _pictureHost;
    Friends _friends;
    bool _hasData = false;
    std::optional<std::vector<BuddyPtr>> _lastBuddyList;
    bool _synchronized = false;
    Handles _listeners;
};

} // namespace brisvale::multiplayer
