/*
 * Holds the last known state of one buddy and hands it out through getters. There are no setters:
 * `update` is the only writer, so a change of any value is followed by its event. The texts are
 * returned by reference, and a later `update` changes what such a reference shows.
 */
#pragma once

#include "multiplayer/model/Forward.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brisvale::multiplayer {

/// An entry of the player's buddy list, with what that buddy publishes.
class Buddy final : public EventDispatcher {
public:
    /// Takes what the server's buddy has, keeps the rest, and raises "buddyUpdated".
    void update(const gameserver::Buddy& buddy);

    // The key by which `BuddyManager` finds a buddy in its list.
    const std::string& name() const { return _name; }
    bool online() const { return _online; }
    const std::string& link() const { return _link; }
    const std::string& picture() const { return _picture; }
    const std::string& socialOrigin() const { return _socialOrigin; }
    const std::string& socialId() const { return _socialId; }
    const std::string& lang() const { return _lang; }
    /// -1 until published.
    int points() const { return _points; }
    int level() const { return _level; }
    // `DataTools` reads the same two keys for a player, as the values of the last and the next
    // level.
    int lowcap() const { return _lowcap; }
    int highcap() const { return _highcap; }
    int gameswon() const { return _gameswon; }
    int gameslost() const { return _gameslost; }
    int gamesdraw() const { return _gamesdraw; }
    int gameplays() const { return _gameplays; }
    const std::string& actualLobby() const { return _actualLobby; }
    bool active() const { return _active; }

private:
    std::string _name;
    bool _online = false;
    std::string _link;
    std::string _picture;
    std::string _socialOrigin;
    std::string _socialId;
    std::string _lang;
    int _points = -1;
    // Unlike the points, these numbers start at 0, which cannot be told from a published 0.
    int _level = 0;
    int _lowcap = 0;
    int _highcap = 0;
    int _gameswon = 0;
    int _gameslost = 0;
    int _gamesdraw = 0;
    int _gameplays = 0;
    std::string _actualLobby;
    bool _active = false;
};

} // namespace brisvale::multiplayer
