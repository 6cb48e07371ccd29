#pragma once

#include "kit/social/ISocialConnector.h"
#include "kit/social/ISocialFeatures.h"
#include "multiplayer/model/Forward.h"
#include "multiplayer/portal/HostingPage.h"
#include "platform/core/Handle.h"

namespace brisvale::multiplayer {

class PortalContext;

/// The social network's canvas. The page talks to the network, and cannot call back when it has an answer, so the
/// connector keeps asking until it has.
class FacebookConnector final : public ISocialConnector, public ISocialFeatures {
public:
    /// Posts take their names and addresses from the game settings.
    FacebookConnector(PortalContext& context, const ConfigManager& config);

    /// Switches the test mode on in a page without the network's login.
    SocialUser getUser(UserCallback callback) override;
    bool chatEnabled() const override { return true; }
    bool postEnabled() const override { return true; }
    bool friendInviteEnabled() const override { return true; }
    std::string name() const override { return "fb"; }
    bool postrollEnabled() const override { return false; }
    std::optional<Value::List> getFriends(FriendsCallback callback) override;
    void inviteFriend(const std::string& id) override;
    void login(UserCallback callback) override;
    void logout() override;

    void postToWall(const std::string& message, const std::string& title, const std::string& picture) override;

private:
    SocialUser readUser();
    void awaitUser(UserCallback callback);
    void pollUser();
    void pollFriends();
    Value feedPost(const char* action) const;

    PortalContext& _context;
    const ConfigManager& _config;
    HostingPage _page;
    UserCallback _userCallback;
    FriendsCallback _friendsCallback;
    Handle _userPoll;
    Handle _friendsPoll;
};

} // namespace brisvale::multiplayer
