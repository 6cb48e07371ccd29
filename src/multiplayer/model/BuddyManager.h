#pragma once

#include "multiplayer/model/Buddy.h"

namespace brisvale::multiplayer {

/// The player's buddy list as the server reports it. Others learn of it only through `BuddyListEvent`s.
class BuddyManager final : public EventDispatcher {
public:
    // For the transport

    void setBuddyList(std::vector<BuddyPtr> buddies);
    BuddyPtr getBuddyByName(std::string_view name) const;
    void updateBuddy(const gameserver::Buddy& buddy);
    void addBuddy(const BuddyPtr& buddy);
    void removeBuddy(std::string_view name);

private:
    std::vector<BuddyPtr> _buddies;
};

} // namespace brisvale::multiplayer
