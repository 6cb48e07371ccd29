#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/EventDispatcher.h"

#include <optional>
#include <string>

namespace brisvale::multiplayer {

/// One of the user's friends at the social network or portal. Bound to a buddy of the game server, it also shows that
/// buddy's standing and presence, and keeps them up to date.
class Friend final : public EventDispatcher {
public:
    static constexpr EventType<> UPDATED{"updated"};

    /// `pictureHost` serves the social network's profile pictures. The settings outlive the friend.
    Friend(const Value& record, const ConfigManager& config, const std::string& pictureHost);

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    const std::string& socialOrigin() const { return _socialOrigin; }
    /// The login name on the game server.
    std::string sfsName() const { return _socialOrigin + "#" + _id; }
    const std::optional<std::string>& link() const { return _link; }
    /// The guests' picture for a friend without one, and none where the origin has no pictures at all.
    std::optional<std::string> picture() const;
    bool isAppUser() const { return _isAppUser; }

    const std::string& lang() const { return _data.lang; }
    /// -1 while unknown.
    int points() const { return _data.points; }
    int level() const { return _data.level; }
    int lowcap() const { return _data.lowcap; }
    int highcap() const { return _data.highcap; }
    /// The level, and as its fraction the progress towards the next.
    double fractalLevel() const;
    int gameplays() const { return _data.gameplays; }
    int gameswon() const { return _data.gameswon; }
    int gameslost() const { return _data.gameslost; }
    int gamesdraw() const { return _data.gamesdraw; }
    bool active() const { return _data.active; }
    bool online() const { return _data.online; }
    const std::string& actualLobby() const { return _data.actualLobby; }
    /// Null while unbound.
    const BuddyPtr& buddy() const { return _buddy; }

    /// Binds the buddy in place of any other.
    void updateData(const BuddyPtr& buddy);
    /// Unbinds the buddy and forgets its data.
    void clear();

private:
    struct BuddyData {
        std::string lang;
        int points = -1;
        int level = 0;
        int lowcap = 0;
        int highcap = 0;
        int gameplays = 0;
        int gameswon = 0;
        int gameslost = 0;
        int gamesdraw = 0;
        bool active = false;
        bool online = false;
        std::string actualLobby;
    };

    void copyBuddyData();

    const ConfigManager& _config;
    std::string _name;
    std::string _id;
    std::string _socialOrigin;
    std::optional<std::string> _link;
    std::optional<std::string> _picture;
    bool _isAppUser = false;
    BuddyData _data;
    BuddyPtr _buddy;
    Handle _buddyUpdates;
};

using FriendPtr = std::shared_ptr<Friend>;

} // namespace brisvale::multiplayer
