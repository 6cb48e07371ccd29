#pragma once

#include "kit/social/ISocialConnector.h"
#include "kit/social/ISocialFeatures.h"
#include "platform/Platform.h"
#include "platform/device/SocialSdk.h"

namespace brisvale {

/// The connector of the game on a device: login and sharing through the social network's SDK.
class CustomSocialConnector final : public ISocialConnector, public ISocialFeatures {
public:
    CustomSocialConnector(Platform& platform, SocialSdk& sdk, const std::string& appId);

    /// A login has ended without a user. Its callback hears nothing of that.
    Signal<> loginAbandoned;
    /// The share dialog has closed, with a post or without.
    Signal<bool> postFinished;

    SocialUser getUser(UserCallback callback) override;
    bool chatEnabled() const override { return true; }
    bool postEnabled() const override { return true; }
    bool friendInviteEnabled() const override { return true; }
    std::string name() const override { return "fb"; }
    bool postrollEnabled() const override { return true; }
    std::optional<Value::List> getFriends(FriendsCallback /*callback*/) override { return std::nullopt; }
    void inviteFriend(const std::string& /*id*/) override {}
    void login(UserCallback callback) override;
    void logout() override;

    void postToWall(const std::string& message, const std::string& title, const std::string& picture) override;

private:
    void onSessionEvent(SocialSdk::SessionEvent event);
    void abandonLogin(std::string_view reason);
    void requestProfile();
    void onProfile(const Value& profile);
    Value::List storedUsers() const;

    Platform& _platform;
    SocialSdk& _sdk;
    SocialUser _user;
    UserCallback _waiting;
    Handle _profileRequest;
    Handles _handles;
};

} // namespace brisvale
