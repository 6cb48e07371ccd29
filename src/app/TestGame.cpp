/*
 * Brings the game up in stages and switches between its launch screen and its main container. The
 * constructor sets up texts, launch pictures and services, and the play field container then
 * reports the scene ready, which shows the launch screen and starts polling the assets. Once
 * pictures and sounds are ready, the ranking client is created, and from then on its login status
 * decides what `_document` shows. Device events pause and resume the whole.
 */
#include "app/TestGame.h"

#include "app/Language.h"
#include "multiplayer/Connector.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/device/PushService.h"
#include "platform/display/Display.h"
#include "platform/display/Layouts.h"
#include "platform/display/TextEngine.h"
#include "run/PlayField.h"
#include "run/PlayFieldContainer.h"
#include "screens/GameContainer.h"
#include "screens/LaunchIntro.h"
#include "screens/LayoutClasses.h"
#include "screens/login/LinkAccountErrorPopup.h"
#include "screens/popups/LeavePopup.h"

namespace brisvale {
namespace {

// Texts can be reported while no connector exists, and such reports are dropped.
void traceTextReport(const std::string& message) {
    if (const multiplayer::Connector* connector = multiplayer::Connector::instOrNull()) {
        connector->traceManager().addTrace(message, "Localization");
    }
}

} // namespace

TestGame::TestGame(Platform& platform, Display& display, const OutsideParties& parties)
    : _platform(platform),
      _display(display),
      _parties(parties),
      _shippedSounds(platform.audio),
      _launchAtlas(display, 1),
      _kit(platform, display),
      _run(platform, display),
      _services(platform, _kit.sound, display.scene(), parties.device, std::string(VERSION)),
      _dialogs(platform.scheduler),
      _menus(display, parties.webViews) {
    display.textEngine().openScalableFonts();
    // Connected before the table and the language are set, so that reports raised by either are
    // heard.
    _connections += _kit.texts.reported.connect(traceTextReport);
    // The time makes the address differ from one start to the next, so that a cached table is not
    // taken for the current one.
    _kit.texts.setLanguageTable(
        fmt::format("{}?noCache={}", LocalizedTextGame::SHIPPED_TABLE, platform.scheduler.epochMs()));
    _kit.texts.setLanguage(chooseLanguage(platform));
    platform.audio.setAmbient(true);
    _dialogs.init();
    registerLayoutClasses(display.layouts());

    // Has to exist before the play field container is added, because onSceneReady() puts the
    // launch screen into it.
    _document = display.classic().add<Node>();
    _run.autoLoad = false;
    display.classic().add<PlayFieldContainer>([this] { onSceneReady(); });
    loadLaunchPictures();
    startServices();
}

// Connections are cut before anything else, so that no device or login event reaches this object
// while its screens are being removed.
TestGame::~TestGame() {
    // Screens take their leave of the services, so they go first.
    _connections.cancel();
    _dialogs.dismissProgress();
    _document->removeChildren();
    PlayField::menuLayer().removeChildren();
    _display.classic().removeChildren();
    _display.scene().removeChildren();
    // The functions set by loadLaunchPictures() capture this object, and the display lives on
    // after it.
    _display.layouts().setTextureSource({});
}

// A container that was taken off the stage counts as none, although the pointer still holds it.
// That is how connectDone() knows to build a new one after a logout has cleared the document.
GameContainer* TestGame::screenHost() const {
    return _screenHost && _screenHost->stage() != nullptr ? _screenHost.get() : nullptr;
}

void TestGame::loadLaunchPictures() {
    const bool low = _run.config.TEXTUREATLASLIST == _run.config.TEXTUREATLASLIST_LOWRES;
    const std::string page = low ? "boot/low" : "boot/standard";
    _launchAtlas.loadNow(page + ".png", page + ".xml");

    // Until the assets are ready, a picture that the launch page lacks is missing, and the layout names it.
    const auto texture = [this](std::string_view name) {
        // The launch page wins over the assets where both have a picture of that name.
        const TexturePtr own = _launchAtlas.texture(name);
        return own || !_run.assets.isInitReady() ? own : _run.assets.getTexture(name);
    };
    // The same choice for a series of frames, where an empty vector stands for a missing one.
    const auto frames = [this](std::string_view prefix) {
        const TextureVector own = _launchAtlas.textures(prefix);
        return !own.empty() || !_run.assets.isInitReady() ? own : _run.assets.getTextureVector(prefix);
    };
    _display.layouts().setTextureSource({texture, frames});
}

void TestGame::startServices() {
    _services.games.init();
    _services.achievements.init();
    _services.advertising.initAdMob();
    _services.advertising.initChartBoost();
    _services.rater.init();
    BtnBase::setMobile(true);

    Device& device = _platform.device;
    // Keeps the screen on while loading, when the player has nothing to touch. pollAssets() ends
    // this.
    device.setKeepAwake(true);
    _connections += device.activated.connect([this] { onActivated(); });
    _connections += device.deactivated.connect([this] { onDeactivated(); });
    _connections += device.keyPressed.connect([this](DeviceKey key) { onKey(key); });
}

void TestGame::onSceneReady() {
    registerForPush();
    _launchScreen = _document->add<LaunchIntro>();
    _launchScreen->setVal(0);
    _assetPoll = _platform.scheduler.after(FIRST_POLL_MS, [this] {
        // The repeating poll is stored before the first direct call, because pollAssets() may
        // cancel `_assetPoll` at once. In the other order the poll would start after that cancel
        // and create the ranking client again on a later tick.
        _assetPoll = _platform.scheduler.every(POLL_MS, [this] { pollAssets(); });
        pollAssets();
    });
}

void TestGame::registerForPush() {
    PushService& push = _parties.push;
    // Both listeners are connected before init(), which may already report an outcome. A PushError
    // is only logged, so the game starts without push messages.
    _connections += push.tokenRegistered.connect([](const std::string&) { log::debug("Registered for push"); });
    _connections += push.registrationFailed.connect(
        [](const std::string& reason) { log::warning("The push registration failed: {}", reason); });
    try {
        push.init(_platform.settings.text("push.appId"), _platform.settings.text("push.senderNumber"), false, true);
    } catch (const PushError& error) {
        log::warning("Error: {} : {}", error.number(), error.what());
    }
}

void TestGame::pollAssets() {
    PlayField::inst().loadXML();
    _launchScreen->setVal(_run.assets.texturAtlasRation());
    if (_run.assets.isInitReady() && _shippedSounds.checked()) {
        // Cancelled before the steps below, so that they run a single time even if the layout
        // check throws.
        _assetPoll.cancel();
        // Every picture that a layout names is known now, so a damaged layout ends the start here rather than the
        // first time a screen is shown, which may be on the way to a run's result.
        _display.layouts().check();
        // The device may have been put aside during loading. From here on it stays awake only
        // while the game is active, as onActivated() and onDeactivated() keep it.
        _platform.device.setKeepAwake(_platform.device.active());
        createRankingClient();
    }
}

// Listeners are connected before registerStage(), and the one for the login status even before the
// client is built, so that a change raised by either step is not missed.
void TestGame::createRankingClient() {
    _connections += _loginEvents.on(WebServiceManager::LOGIN_STATUS_CHANGED, [this] { onLoginStatusChanged(); });
    WebServiceManager& client = _rankingClient.emplace(_platform, _loginEvents, _parties.social, _parties.push);
    _connections += client.clubListLoaded.connect([this](const auto& clubs) { _menus.clubSelection.setClubs(clubs); });
    _connections += client.seasonCompleted.connect([this] { _services.achievements.setProgress("winSeason"); });
    _connections += client.linkRefused.connect(LinkAccountErrorPopup::show);
    client.registerStage(_display.classic());
}

// Without a login there are two cases. At the start the launch screen is still up and only has to
// learn that the assets are loaded. After a logout it is gone, so the document is cleared, game
// container included, and a new launch screen is shown. Both get connectDone() as their way into
// the game.
void TestGame::onLoginStatusChanged() {
    const auto enterGame = [this] { connectDone(); };
    if (_rankingClient->logedIn()) {
        connectDone();
    } else if (_launchScreen) {
        _launchScreen->assetsLoaded(enterGame);
    } else {
        _document->removeChildren();
        _launchScreen = _document->add<LaunchIntro>(enterGame);
    }
}

// May run more than once, as each status change with a logged-in player leads here. The launch
// screen pointer is emptied on the first pass, and a container that is still on the stage is kept,
// so the screens in it survive a repeated call.
void TestGame::connectDone() {
    if (const auto launchScreen = std::exchange(_launchScreen, nullptr)) {
        launchScreen->removeFromParent();
    }
    _display.textEngine().registerBitmapFont("boot/FontTexture.png", "boot/FontXml.xml");
    if (screenHost() == nullptr) {
        _screenHost = std::make_shared<GameContainer>();
        _document->addChild(_screenHost);
    }
}

void TestGame::onActivated() {
    _display.scene().start();
    _kit.sound.setMute(false);
    _services.tracking.startSession();
    _platform.device.setKeepAwake(true);
}

// The mirror image of onActivated(): scene, sound, tracking session and screen lock change
// together, so a step added to one needs its counterpart in the other.
void TestGame::onDeactivated() {
    _display.scene().stop();
    _kit.sound.setMute(true);
    _services.tracking.endSession();
    _platform.device.setKeepAwake(false);
}

void TestGame::onKey(DeviceKey key) {
    // Until the game container is on the stage, the Back key does nothing here, so the popup
    // cannot open over the launch screen.
    if (key == DeviceKey::Back && screenHost() != nullptr) {
        LeavePopup::show([this] { _platform.device.exit(); });
    }
}

} // namespace brisvale
