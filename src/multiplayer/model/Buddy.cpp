/*
 * Copies one server buddy into the local object and then announces the change. The name and online
 * state are taken on every call, while the four groups of variables are read only when the
 * server's buddy carries them.
 */
#include "multiplayer/model/Buddy.h"

#include "multiplayer/model/Events.h"
#include "platform/gameserver/Entities.h"

namespace brisvale::multiplayer {

void Buddy::update(const gameserver::Buddy& buddy) {
    _name = buddy.name;
    _online = buddy.online;
    // Without this group the profile read earlier stays, so an update that brings only a new
    // status does not disturb the picture or link.
    if (const auto profile = buddy.variables.findObject("$profile")) {
        _socialId = profile->getText("socialid");
        _socialOrigin = profile->getText("socialorigin");
        _link = profile->getText("link");
        _picture = profile->getText("picture");
        _lang = profile->getText("lang");
    }
    if (const auto points = buddy.variables.findObject("$points")) {
        _points = points->getInt("points");
        _lowcap = points->getInt("lowcap");
        _highcap = points->getInt("highcap");
        _level = points->getInt("level");
    }
    if (const auto statistics = buddy.variables.findObject("$statistics")) {
        _gameplays = statistics->getInt("gameplays");
        _gameswon = statistics->getInt("gameswon");
        _gameslost = statistics->getInt("gameslost");
        _gamesdraw = statistics->getInt("gamesdraw");
    }
    if (const auto status = buddy.variables.findObject("$status")) {
        _active = status->getBool("active");
        _actualLobby = status->getText("actualLobby");
    }
    // Raised last, so listeners see the new values of all groups together.
    BuddyListEvent(BuddyListEvent::BUDDY_UPDATED).dispatchOn(*this);
}

} // namespace brisvale::multiplayer
