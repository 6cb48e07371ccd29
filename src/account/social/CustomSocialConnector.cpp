/*
 * Logs a player in through the SDK and keeps the resulting user in memory and in the store. An
 * opened session, whether from login() or found at construction, leads to a profile request, and
 * its answer is completed, saved and handed to the one waiting callback. Later starts get the user
 * from the store without asking the network.
 */
#include "account/social/CustomSocialConnector.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/storage/Storage.h"

#include <utility>

namespace brisvale {
namespace {

/// The name of the store, and of the encrypted item that held the same list in earlier versions.
constexpr std::string_view USERS = "hw_users";

// Email and birthday are filled in only where the profile has none, so the user always carries
// both fields.
SocialUser userFrom(Value profile) {
    profile.set("gender", "m");
    if (profile["email"].isNull()) {
        profile.set("email", "");
    }
    if (profile["birthday"].isNull()) {
        profile.set("birthday", "01/01/1900");
    }
    profile.set("socialOrigin", "fb");
    return profile;
}

// Bytes that cannot be deserialized are read as a null value instead of raising an error.
Value::List listIn(std::string_view bytes) {
    return Value::deserialize(bytes).value_or(Value()).asList();
}

} // namespace

CustomSocialConnector::CustomSocialConnector(Platform& platform, SocialSdk& sdk, const std::string& appId)
    : _platform(platform), _sdk(sdk) {
    // Connected before init(), so that a session event raised during it is heard.
    _handles += sdk.sessionEvent.connect([this](SocialSdk::SessionEvent event) { onSessionEvent(event); });
    sdk.preferSystemDialogs(true);
    sdk.init(appId);
    if (sdk.sessionOpen()) {
        requestProfile();
    }
}

SocialUser CustomSocialConnector::getUser(UserCallback callback) {
    // A stored user takes the place of the one in memory. The callback is kept only if neither
    // exists, since otherwise the return value is already the answer.
    if (const Value::List users = storedUsers(); !users.empty()) {
        _user = users.front();
    }
    if (_user.isNull()) {
        _waiting = std::move(callback);
    }
    return _user;
}

void CustomSocialConnector::login(UserCallback callback) {
    _waiting = std::move(callback);
    _sdk.openSession({"public_profile", "email"});
}

void CustomSocialConnector::logout() {
    // Cancelled first, because a late profile answer would save the user again after the store was
    // cleared.
    _profileRequest.cancel();
    _user = {};
    Store& store = _platform.storage.store(USERS);
    store.clear();
    store.flush();
    _sdk.closeSession();
}

void CustomSocialConnector::postToWall(const std::string& message, const std::string& title,
                                       const std::string& /*picture*/) {
    const SharedPost post{.caption = "quorvik Brisvale",
                          .link = _platform.settings.text("social.pageUrl"),
                          .title = title,
                          .description = message};
    // A null result means that nothing was posted, and listeners then get false.
    _handles += _sdk.share(post, [this](const Value& result) { postFinished.emit(!result.isNull()); });
}

void CustomSocialConnector::onSessionEvent(SocialSdk::SessionEvent event) {
    using enum SocialSdk::SessionEvent;
    switch (event) {
    case Opened:
        requestProfile();
        break;
    case Information:
        log::debug("Social session: information received");
        break;
    case OpenCancelled:
        abandonLogin("opening was cancelled");
        break;
    case OpenDisabled:
        abandonLogin("opening is disabled");
        break;
    case OpenError:
        abandonLogin("opening failed");
        break;
    case PermissionsCancelled:
        abandonLogin("the permission request was cancelled");
        break;
    }
}

void CustomSocialConnector::abandonLogin(std::string_view reason) {
    log::info("Social session: {}", reason);
    loginAbandoned.emit();
}

void CustomSocialConnector::requestProfile() {
    // Held apart from `_handles`, so that logout() can cancel it without losing the session
    // events.
    _profileRequest = _sdk.graphRequest("me", {"id", "name", "gender", "first_name", "last_name", "link", "locale"},
                                        [this](const Value& profile) { onProfile(profile); });
}

void CustomSocialConnector::onProfile(const Value& profile) {
    if (!profile.has("id")) {
        abandonLogin("the network named no user");
        return;
    }
    _user = userFrom(profile);
    // Saved as a list of one user, the form that storedUsers() reads back.
    _platform.storage.store(USERS).save("users", Value::Bytes{Value(Value::List{_user}).serialize()});
    // The slot is emptied before the call, so a callback runs once at most and may itself start a
    // login that fills the slot again.
    if (const UserCallback callback = std::exchange(_waiting, nullptr)) {
        callback(_user);
    }
}

// The encrypted item counts only while the store has no users, so the first profile saved takes
// precedence over it.
Value::List CustomSocialConnector::storedUsers() const {
    const Value::List users = listIn(_platform.storage.store(USERS).get("users").asBytes());
    return users.empty() ? listIn(_platform.storage.encryptedItem(USERS).value_or("")) : users;
}

} // namespace brisvale
