#pragma once

#include "account/WebServiceManager.h"
#include "app/ShippedSounds.h"
#include "kit/KitServices.h"
#include "platform/device/Device.h"
#include "platform/display/AtlasManager.h"
#include "run/RunServices.h"
#include "screens/DialogManager.h"
#include "screens/MenuServices.h"
#include "services/DeviceServices.h"

namespace brisvale {

class GameContainer;
class LaunchIntro;

/// The SDKs of the outside parties, or their stand-ins.
struct OutsideParties {
    DeviceSdks device;
    SocialSdk& social;
    PushService& push;
    WebViewProvider& webViews;
};

/// The application's root. It owns every service and plugs the folders together, shows the launch screen while the
/// assets load, lets the player into the game while somebody is logged in, and answers the device's life cycle and
/// keys. Making it starts the game; destroying it leaves the display empty and nothing else behind.
class TestGame final {
public:
    /// What analytics and the rating prompt go by.
    static constexpr std::string_view VERSION = "1.3.0";
    /// The title card gets this long before the loading starts.
    static constexpr double FIRST_POLL_MS = 1500;
    static constexpr double POLL_MS = 50;

    /// All three must outlive the game.
    TestGame(Platform& platform, Display& display, const OutsideParties& parties);
    ~TestGame();

    /// Enters the game.
    void connectDone();

    /// Each is null while it is not shown.
    LaunchIntro* launchScreen() const { return _launchScreen.get(); }
    GameContainer* screenHost() const;

private:
    void loadLaunchPictures();
    void startServices();
    void onSceneReady();
    void registerForPush();
    void pollAssets();
    void createRankingClient();
    void onLoginStatusChanged();
    void onActivated();
    void onDeactivated();
    void onKey(DeviceKey key);

    Platform& _platform;
    Display& _display;
    OutsideParties _parties;
    ShippedSounds _shippedSounds;
    AtlasManager _launchAtlas;
    KitServices _kit;
    RunServices _run;
    DeviceServices _services;
    LoginEventHub _loginEvents;
    std::optional<WebServiceManager> _rankingClient;
    DialogManager _dialogs;
    MenuServices _menus;

    /// Holds the launch screen or the screen host.
    NodePtr _document;
    std::shared_ptr<LaunchIntro> _launchScreen;
    /// That of the latest login. After a logout it is off the stage, so a late popup finds it and stays unseen.
    std::shared_ptr<GameContainer> _screenHost;
    Handle _assetPoll;
    Handles _connections;
};

} // namespace brisvale
