#pragma once

#include "account/WebServiceManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "standins/device/LocalPush.h"
#include "standins/device/LocalSocialSdk.h"
#include "standins/web/WebStandIns.h"
#include "support/TemporaryFolder.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {

using Lines = std::vector<std::string>;

/// The account's side of one start of the game, over real HTTP, with a record of what it sent and announced.
class AccountGame final : public TestDisplay, private HttpClient {
public:
    /// No server listens there.
    static constexpr const char* NOWHERE = "http://127.0.0.1:1";

    AccountGame(const std::string& dataHome, const std::string& rankingUrl, const std::string& partnerUrl);

    /// Makes the manager as the application does, and waits for the network.
    void start();
    WebServiceManager* operator->() { return &*_manager; }

    /// Each waits for the network first, and forgets what it returns. The hub's events begin with "hub:".
    Lines takeEvents();
    /// The paths and queries, without the address of the ranking service.
    Lines takeRequests();

    void loginByDevice(const std::string& name);
    /// Goes through the social network's open login dialog.
    void enterSocialName(const std::string& name);
    void pressControl(const std::string& name);
    const Value::Record& stored(std::string_view store) { return storage.store(store).content(); }

    Platform recorded{{scheduler, random, files, settings, storage, *this, audio, device}};
    LocalizedTextGame texts{recorded};
    standins::LocalPush push{scheduler};

private:
    Handle send(HttpRequest request, Callback done) override;
    int pendingCount() const override { return http.pendingCount(); }
    void record(EventDispatcher& source, const std::string& prefix);

    LoginEventHub _hub;
    standins::LocalSocialSdk _social{recorded, display};
    std::optional<WebServiceManager> _manager;
    Lines _events;
    Lines _requests;
    Handles _listeners;
};

/// A data home, and the web stand-ins on a calendar of their own.
class AccountTest : public testing::Test {
protected:
    using Game = std::unique_ptr<AccountGame>;

    /// Not yet started.
    Game prepare() const { return std::make_unique<AccountGame>(home.path(), rankingUrl, partnerUrl); }
    Game start() const;
    /// Has the ranking and partner services give this answer to everything, from the next start on.
    void answerAlways(const std::string& body);

    TemporaryFolder home;
    TestPlatform outside;
    standins::WebStandIns services{outside.settings, outside.clock, {}};
    std::string rankingUrl = services.rankingUrl();
    std::string partnerUrl = services.partnerUrl();

private:
    std::optional<standins::HttpServer> _broken;
};

} // namespace brisvale::test
