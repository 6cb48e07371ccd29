#pragma once

#include "kit/social/ISocialFeatures.h"
#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "kit/text/LocalizedTextUI.h"
#include "multiplayer/model/Player.h"
#include "multiplayer/portal/APIManager.h"
#include "multiplayer_support/Arena.h"
#include "multiplayer_support/TestHost.h"
#include "platform/display/Stage.h"
#include "support/ScriptedPage.h"

#include <gmock/gmock.h>

namespace brisvale::test {

/// An app's social connector, which knows what the test tells it.
struct AppConnector final : ISocialConnector, ISocialFeatures {
    SocialUser getUser(UserCallback callback) override {
        waiting = std::move(callback);
        whenAsked();
        return user;
    }
    bool chatEnabled() const override { return true; }
    bool postEnabled() const override { return mayPost; }
    bool friendInviteEnabled() const override { return true; }
    std::string name() const override { return "app"; }
    bool postrollEnabled() const override { return true; }
    std::optional<Value::List> getFriends(FriendsCallback /*callback*/) override { return friends; }
    void inviteFriend(const std::string& /*id*/) override {}
    void login(UserCallback callback) override { waiting = std::move(callback); }
    void logout() override { user = {}; }
    void postToWall(const std::string& message, const std::string& title, const std::string& picture) override {
        posts.push_back(message + "/" + title + "/" + picture);
    }

    SocialUser user;
    std::optional<Value::List> friends;
    UserCallback waiting;
    std::function<void()> whenAsked = [] {};
    bool mayPost = true;
    std::vector<std::string> posts;
};

/// A host game in the arena, with stores and a page of its own. The test prepares its container, then starts it.
class PortalHost final {
public:
    struct Game final : Node, TestHost {};

    explicit PortalHost(Arena& arena);

    /// The social network's canvas, with the user of that name and id logged in, and a friend who has the game.
    void onCanvas(const std::string& name, const std::string& friendName = "");
    /// The same in an app, which has no page.
    void inApp(const std::string& name, const std::string& friendName = "");

    /// Builds the facade, and delivers all that this leads to with the clock standing still.
    void start();

    multiplayer::Main& root() const { return api->guiRoot(); }
    /// On the game server; empty while logged out.
    std::string loginName() const { return api->getMe() ? api->getMe()->sfsName() : ""; }

    ScriptedPage page;
    Storage storage;
    Platform platform;
    SoundManager sound{platform};
    LocalizedTextUI uiTexts{platform};
    LocalizedTextGame gameTexts{platform};
    multiplayer::PortalContext context{platform, sound, uiTexts, gameTexts};
    AppConnector app;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1280, 720);
    std::shared_ptr<Game> game = std::make_shared<Game>();
    TestLogic logic;
    std::optional<multiplayer::APIManager> api;

private:
    Arena& _arena;
    Handle _watch;
};

} // namespace brisvale::test
