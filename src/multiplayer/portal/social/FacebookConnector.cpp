/*
 * Gets the user and the friends from functions of the hosting page, and sends wall posts and
 * invitations through that page too. Answers are announced by flags, so a request stores its
 * callback and starts a timer; once the flag is true, the timer stops, the data is read and the
 * callback gets it. User and friends have separate callbacks and timers. Reading the user also
 * fills the preferred currency and the id in the shared context.
 */
#include "multiplayer/portal/social/FacebookConnector.h"

#include "kit/text/Localization.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/portal/PortalContext.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"

#include <utility>

namespace brisvale::multiplayer {
namespace {

constexpr double POLL_MS = 100;

} // namespace

FacebookConnector::FacebookConnector(PortalContext& context, const ConfigManager& config)
    : _context(context), _config(config), _page(context.platform) {}

// A user whose status is already set is returned directly, and the callback is not called. While
// the status is unset the result is empty and the callback gets the user later. Once the test mode
// is on, this method no longer asks the page.
SocialUser FacebookConnector::getUser(UserCallback callback) {
    const std::optional<bool> statusKnown = _context.testMode ? std::nullopt : _page.flag("zb_fbStatusSet");
    if (!statusKnown.has_value()) {
        _context.testMode = true;
        return {};
    }
    if (*statusKnown) {
        return readUser();
    }
    awaitUser(std::move(callback));
    return {};
}

void FacebookConnector::login(UserCallback callback) {
    awaitUser(std::move(callback));
    _page.call("zb_fb_login");
}

void FacebookConnector::logout() {
    _page.call("zb_fb_logout");
}

SocialUser FacebookConnector::readUser() {
    SocialUser user = _page.record("zb_getUser");
    if (user.isNull()) {
        return user;
    }
    if (const Value& currency = user["currency"]["user_currency"]; currency.isText()) {
        _context.preferredCurrency = currency.asText();
    }
    user.set("socialOrigin", name());
    _context.fbId = user["id"].asText();
    return user;
}

// A further call while the timer runs replaces the callback and keeps the timer, so just the
// latest caller gets the user.
void FacebookConnector::awaitUser(UserCallback callback) {
    _userCallback = std::move(callback);
    if (_page.available() && !_userPoll.active()) {
        _userPoll = _context.platform.scheduler.every(POLL_MS, [this] { pollUser(); });
    }
}

void FacebookConnector::pollUser() {
    if (_page.flag("zb_fbStatusSet") != true) {
        return;
    }
    _userPoll.cancel();
    // The timer is stopped and the stored callback taken out before it runs, so the callback can
    // start a new wait that stays intact. A null user ends the wait without a call.
    const UserCallback callback = std::exchange(_userCallback, {});
    if (const SocialUser user = readUser(); !user.isNull() && callback) {
        callback(user);
    }
}

std::optional<Value::List> FacebookConnector::getFriends(FriendsCallback callback) {
    _friendsCallback = std::move(callback);
    if (_page.available() && !_friendsPoll.active()) {
        _friendsPoll = _context.platform.scheduler.every(POLL_MS, [this] { pollFriends(); });
    }
    return std::nullopt;
}

void FacebookConnector::pollFriends() {
    if (_page.flag("zb_get_FriendsSet") != true) {
        return;
    }
    _friendsPoll.cancel();
    Value::List friends = _page.records("zb_get_Friends");
    // Friend chooses by this origin how to read a record; without it, a friend would get no
    // picture and not count as an app user.
    for (Value& record : friends) {
        record.set("socialOrigin", name());
    }
    if (const FriendsCallback callback = std::exchange(_friendsCallback, {})) {
        callback(friends);
    }
}

void FacebookConnector::inviteFriend(const std::string& id) {
    const std::string invitation =
        replaceFirst(_context.uiTexts.getText("INVITE_TO_APP"), "#game#", _config.getSetting("gameName"));
    Value post = feedPost("Play now!");
    post.set("to", id);
    post.set("message", invitation);
    post.set("name", invitation);
    post.set("description", _context.gameTexts.getText("GAME_DESCRIPTION"));
    _page.call("zb_postToWall", {post});
}

void FacebookConnector::postToWall(const std::string& message, const std::string& title, const std::string& picture) {
    if (_context.mobileMode) {
        return;
    }
    Value post = feedPost("Play it now!");
    post.set("redirect_uri", _config.getSetting("gameURL"));
    post.set("name", message);
    post.set("description", title);
    // With no picture given, the default one from feedPost stays in the post.
    if (!picture.empty()) {
        post.set("picture", _config.getSetting("pictureBaseURL") + picture);
    }
    _page.call("zb_postToWall", {post});
}

Value FacebookConnector::feedPost(const char* action) const {
    const std::string link = _config.getSetting("gameURL");
    return Value::Record{{"method", "feed"},
                         {"link", link},
                         {"caption", _config.getSetting("gameName")},
                         {"picture", _config.getSetting("defaultWallPostPicture")},
                         {"actions", Value::Record{{"name", action}, {"link", link}}}};
}

} // namespace brisvale::multiplayer
