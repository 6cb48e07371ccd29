/*
 * Mirrors the session's buddy list into the BuddyManager and publishes the player's own data as
 * buddy variables. Joining a lobby first requests the list; when it is ready, it is copied over,
 * the player's data is published and the daily bonus status requested. From then on, joining a
 * lobby just updates the status. Additions, removals and changes reported by the session are
 * passed on one by one.
 */
#include "multiplayer/transport/BuddyList.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/BuddyManager.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"

#include <algorithm>

namespace brisvale::multiplayer {

using gameserver::TypedObject;
namespace request = gameserver::request;

namespace {

BuddyPtr recordOf(const gameserver::Buddy& buddy) {
    auto record = std::make_shared<Buddy>();
    record->update(buddy);
    return record;
}

} // namespace

void BuddyList::attach(gameserver::Session& session, Handles& listeners) {
    // A new session has to load its list first, so the next lobby joined requests it again.
    _initialized = false;
    listeners += session.buddyListReady.connect([this] { onListReady(); });
    listeners += session.buddyAdded.connect([this](const gameserver::Buddy& buddy) {
        trace("Buddy was added: " + buddy.name);
        connector().buddyManager().addBuddy(recordOf(buddy));
    });
    listeners += session.buddyRemoved.connect([this](const gameserver::Buddy& buddy) {
        trace("Buddy was removed: " + buddy.name);
        connector().buddyManager().removeBuddy(buddy.name);
    });
    // One handler serves both signals, as variables and online state are treated alike.
    const auto changed = [this](const gameserver::Buddy& buddy, bool isMe) { onChanged(buddy, isMe); };
    listeners += session.buddyVariablesUpdated.connect(changed);
    listeners += session.buddyOnlineStateUpdated.connect(changed);
    listeners += session.buddyError.connect([this](Text error) { trace("BuddyError: " + error); });
}

// Sends just the differences. With A and B listed and the names B and C, it adds C, removes A and
// leaves B alone. An empty list of names therefore removes every listed buddy.
void BuddyList::syncFBFriends(Texts names) {
    const std::vector<gameserver::Buddy>& listed = session().buddies();
    for (const std::string& name : names) {
        if (std::ranges::count(listed, name, &gameserver::Buddy::name) == 0) {
            send(request::addBuddy(name));
        }
    }
    for (const gameserver::Buddy& buddy : listed) {
        if (std::ranges::count(names, buddy.name) == 0) {
            send(request::removeBuddy(buddy.name));
        }
    }
}

void BuddyList::removeBuddies(Texts names) {
    for (const std::string& name : names) {
        send(request::removeBuddy(name));
    }
}

void BuddyList::onLobbyJoined(Text lobby) {
    const gameserver::User* self = session().mySelf();
    // A guest never requests the list here, so the later steps that wait for it do not start.
    if (self != nullptr && !self->guest) {
        send(_initialized ? request::setBuddyVariables({{"$status", statusIn(lobby)}}) : request::initBuddyList());
    }
}

void BuddyList::onListReady() {
    // The flag must be set before publish, which returns early without it.
    _initialized = true;
    std::vector<BuddyPtr> records;
    for (const gameserver::Buddy& buddy : session().buddies()) {
        records.push_back(recordOf(buddy));
    }
    connector().buddyManager().setBuddyList(std::move(records));
    publish();
    _transport.requests.getDailyBonusStatus();
}

void BuddyList::publish() {
    const gameserver::User* self = session().mySelf();
    if (!_initialized || self == nullptr) {
        return;
    }
    const auto profile = self->variables.findObject("profile");
    const auto points = self->variables.findObject("points");
    const auto statistic = self->variables.findObject("statistic");
    // The three objects go out together or not at all. If one is not there yet, nothing is sent,
    // and publish has to be called again later.
    if (profile && points && statistic) {
        send(request::setBuddyVariables({{"$profile", *profile},
                                         {"$points", *points},
                                         {"$statistics", *statistic},
                                         {"$status", statusIn(connector().serverManager().currentServer())}}));
    }
}

TypedObject BuddyList::statusIn(Text lobby) const {
    // Starts from the status already published, so its other entries are kept and just the lobby
    // is replaced.
    TypedObject status = session().myBuddyVariables().getObject("$status");
    status.put("actualLobby", lobby);
    return status;
}

void BuddyList::onChanged(const gameserver::Buddy& buddy, bool isMe) {
    // The player's own changes also arrive here, but the BuddyManager holds the others, so they
    // are just traced.
    if (isMe) {
        trace("own buddy state updated");
    } else {
        connector().buddyManager().updateBuddy(buddy);
    }
}

} // namespace brisvale::multiplayer
