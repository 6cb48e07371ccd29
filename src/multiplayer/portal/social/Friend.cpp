/*
 * Builds a friend from a social record and adds the standing and presence of a game server buddy.
 * The record's origin decides how link, picture and app flag are filled. Between updateData and
 * clear, an update of the buddy copies its data again and dispatches UPDATED, so the getters read
 * that copy.
 */
#include "multiplayer/portal/social/Friend.h"

#include "multiplayer/model/Buddy.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "platform/core/Numbers.h"
#include "platform/net/Url.h"

namespace brisvale::multiplayer {

Friend::Friend(const Value& record, const ConfigManager& config, const std::string& pictureHost)
    : _config(config),
      _name(record["name"].asText()),
      _id(record["id"].asText()),
      _socialOrigin(record["socialOrigin"].asText()) {
    if (_socialOrigin == "fb") {
        _link = record["link"].isText() ? std::optional(record["link"].asText()) : std::nullopt;
        _picture = pictureHost + "/" + urlEncode(_id) + "/picture?type=square";
        // A page that writes the flag as a text or a number has not said that the friend plays.
        _isAppUser = record["installed"].isBool() && record["installed"].asBool();
    } else if (_socialOrigin == "spielaffe") {
        _picture = record["picture"].asText();
        _isAppUser = true;
    }
}

std::optional<std::string> Friend::picture() const {
    // An unset picture does not equal the empty text and is returned unset; an empty one becomes
    // the guest picture.
    return _picture == "" ? _config.getSetting("guestAvatarUrl") : _picture;
}

double Friend::fractalLevel() const {
    // With level 4, caps 100 and 200 and 150 points, the result is 4 + 50 / 100 = 4.5. Equal caps,
    // as in an unbound friend, yield the plain level instead of a division by zero.
    const double span = wrappingSubtract(highcap(), lowcap());
    return span == 0 ? level() : level() + wrappingSubtract(points(), lowcap()) / span;
}

void Friend::updateData(const BuddyPtr& buddy) {
    // Binding the same buddy again keeps the subscription and just refreshes the copy. The buddy
    // must not be null.
    if (buddy != _buddy) {
        _buddy = buddy;
        _buddyUpdates = _buddy->on(BuddyListEvent::BUDDY_UPDATED, [this](const BuddyListEvent&) { copyBuddyData(); });
    }
    copyBuddyData();
}

void Friend::clear() {
    // Points return to -1, and UPDATED is not dispatched.
    _data = {};
    _buddyUpdates.cancel();
    _buddy = nullptr;
}

void Friend::copyBuddyData() {
    _data = {.lang = _buddy->lang(),
             .points = _buddy->points(),
             .level = _buddy->level(),
             .lowcap = _buddy->lowcap(),
             .highcap = _buddy->highcap(),
             .gameplays = _buddy->gameplays(),
             .gameswon = _buddy->gameswon(),
             .gameslost = _buddy->gameslost(),
             .gamesdraw = _buddy->gamesdraw(),
             .active = _buddy->active(),
             .online = _buddy->online(),
             .actualLobby = _buddy->actualLobby()};
    dispatch(UPDATED);
}

} // namespace brisvale::multiplayer
