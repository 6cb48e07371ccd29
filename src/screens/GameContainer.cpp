/*
 * Keeps one screen at a time and swaps it according to a state number. The multiplayer framework's
 * notices arrive here; they change the state, are passed on to the current screen, or do both by
 * way of flags. Those flags and the last result belong to this class because they must outlive a
 * screen: a notice that comes during a run still shapes the result screen built later.
 */
#include "screens/GameContainer.h"

#include "account/WebServiceManager.h"
#include "kit/sound/SoundManager.h"
#include "multiplayer/model/EnergyData.h"
#include "multiplayer/portal/APIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "run/RunServices.h"
#include "screens/CreditsScreen.h"
#include "screens/DisconnectScreen.h"
#include "screens/GameScreen.h"
#include "screens/HelpScreen.h"
#include "screens/MainMusic.h"
#include "screens/MainScreen.h"
#include "screens/RankingScreen.h"
#include "screens/ResultScreen.h"
#include "screens/energy/EnergyAssets.h"
#include "services/AdvertisementManager.h"
#include "services/DataManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

constexpr int PRE_GENERATED_METRES = 10'000;

} // namespace

GameContainer::GameContainer() : _energyAssets(std::make_unique<EnergyAssets>()) {
    RunServices::inst().PRE_GENERATION = PRE_GENERATED_METRES;
    startMainMusic();
}

// Stands here because the `unique_ptr` needs the complete `EnergyAssets` type to delete it.
GameContainer::~GameContainer() = default;

TrackingManager& GameContainer::trackManager() {
    return TrackingManager::inst();
}

void GameContainer::onAddedToStage() {
    trackManager().init();
    trackManager().gameLaunched();
    gotoScreen(GAME_MAINSCREEN);
}

void GameContainer::gotoScreen(int state, bool allowInterstitial) {
    // A request for the current screen is ignored, so a screen is not restarted this way.
    // `showResult` relies on this check too and resets the state to get past it.
    if (state == _state) {
        return;
    }
    log::debug("Changing to screen {}", state);
    _state = state;
    removeChildren();
    // The request may come from a handler of the very screen that is being removed, so its
    // reference is handed to the callback scope and not dropped in the middle of that call.
    CallbackScope::keepAlive(std::exchange(_screen, nullptr));

    switch (state) {
    case GAME_MAINSCREEN:
        if (!std::exchange(_firstVisit, false)) {
            WebServiceManager::inst().reloadTables();
        }
        showMainScreen();
        _singlePlayer = true;
        break;
    case GAME_RUNNING:
        showRun();
        break;
    case GAME_RESULTSCREEN:
        showResult(allowInterstitial);
        break;
    case GAME_DISCONNECT:
        _singlePlayer = _opponentLeft = false;
        show(std::make_shared<DisconnectScreen>());
        break;
    case GAME_HELPSCREEN:
        show(std::make_shared<HelpScreen>());
        break;
    case GAME_TUTORIAL:
        show(std::make_shared<GameScreen>());
        // Only the screen is told; the host's own `_singlePlayer` keeps its value.
        _screen->setSinglePlayer(true);
        break;
    case GAME_CREDITSSCREEN:
        show(std::make_shared<CreditsScreen>());
        break;
    case GAME_RANKING:
        show(std::make_shared<RankingScreen>());
        break;
    default:
        // An unknown state is stored as the main screen, so that a later request for the main
        // screen changes nothing.
        _state = GAME_MAINSCREEN;
        showMainScreen();
        _singlePlayer = false;
    }
}

void GameContainer::show(std::shared_ptr<BasicScreen> screen) {
    // Stored before it is added, so that a notice raised during its arrival reaches the new
    // screen.
    _screen = std::move(screen);
    addChild(_screen);
}

void GameContainer::showMainScreen() {
    show(std::make_shared<MainScreen>());
    _challenged = _opponentLeft = false;
}

void GameContainer::showRun() {
    WebServiceManager::inst().reloadTables();
    auto screen = std::make_shared<GameScreen>();
    // Set before the screen is shown, because arrival already draws its content.
    screen->setSpectatorMode(_spectatorMode);
    show(std::move(screen));
}

void GameContainer::showResult(bool allowInterstitial) {
    if (allowInterstitial && showInterstitial()) {
        // No screen is up while the advertisement runs. Its callback asks for the result screen
        // once more, and that request would be ignored if the state still named it.
        _state = NO_SCREEN;
        return;
    }
    _singlePlayer = false;
    const auto screen = std::make_shared<ResultScreen>();
    show(screen);
    screen->setGameResult(_gameResult);
    screen->setChallenged(_challenged);
    // Depends on whether the opponent has left, not on `_singlePlayer`, which is also set by a
    // mere surrender and has just been cleared.
    screen->setSinglePlayer(_opponentLeft);
}

bool GameContainer::showInterstitial() {
    const std::int64_t now = Platform::inst().scheduler.epochMs();
    // The first advertisement has no earlier time to wait for. After that, more than the interval
    // must have passed; exactly the interval is not enough.
    if (_lastInterstitialMs && static_cast<double>(now - *_lastInterstitialMs) <= INTERSTITIAL_INTERVAL) {
        return false;
    }
    _interstitial = AdvertisementManager::inst().showInterstitial([this] { gotoScreen(GAME_RESULTSCREEN, false); });
    // The time is noted only if an advertisement is under way, so a failed attempt does not start
    // a new interval.
    if (_interstitial.active()) {
        _lastInterstitialMs = now;
    }
    return _interstitial.active();
}

// IGame

void GameContainer::gameStarted(const multiplayer::PlayerPtr& opponent, bool /*training*/) {
    const multiplayer::APIManager* portal = multiplayer::APIManager::inst();
    DataManager::inst().addMe(portal != nullptr ? portal->getMe() : nullptr);
    DataManager::inst().addOpp(opponent);
    _opponentLeft = _singlePlayer = false;
    gotoScreen(GAME_RUNNING);
}

void GameContainer::gameEnded(int result, int /*reason*/) {
    // Stored before the switch, since the result screen reads it while it is set up. Without an
    // opponent the result is kept, but the current screen stays.
    _gameResult = result;
    if (!_singlePlayer) {
        gotoScreen(GAME_RESULTSCREEN);
    }
}

void GameContainer::opponentSurrendered() {
    // The screen hears of it once: a surrender followed by a departure finds `_singlePlayer`
    // already set.
    if (_screen && !_singlePlayer) {
        _screen->setSinglePlayer(true);
    }
    _singlePlayer = true;
}

void GameContainer::opponentLeft() {
    opponentSurrendered();
    _opponentLeft = true;
}

void GameContainer::disconnect(const std::string& /*reason*/) {
    gotoScreen(GAME_DISCONNECT);
}

void GameContainer::serverChanged() {
    gotoScreen(GAME_MAINSCREEN);
}

void GameContainer::gameStatusUpdate(const multiplayer::GameObject& status) {
    if (_screen) {
        _screen->gameStatusUpdate(status);
    }
}

void GameContainer::playAgainReceived() {
    // Kept as well as passed on, so that a challenge that arrives before the result screen exists
    // is still shown there. Going to the main screen clears it.
    _challenged = true;
    if (_screen) {
        _screen->setChallenged(true);
    }
}

void GameContainer::mute(bool on) {
    SoundManager::inst().setMute(on);
}

void GameContainer::updateEnergy(const multiplayer::EnergyData& energy) {
    // Stored first, so that listeners to the event read the new values.
    _energy = Energy{
        .currentEnergy = energy.currentEnergy(), .energyCap = energy.energyCap(), .timeToNext = energy.timeToNext()};
    dispatch(ENERGY_UPDATED);
}

multiplayer::IEnergyAssets* GameContainer::energyAssets() {
    return _energyAssets.get();
}

NodePtr GameContainer::getEnergySymbolSmall() {
    return std::make_shared<LayoutClip>();
}

NodePtr GameContainer::getEnergySymbolBig() {
    return std::make_shared<LayoutClip>();
}

} // namespace brisvale
