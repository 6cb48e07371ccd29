/*
 * Leads one run from loading to the result screen as a chain of steps, in which each step puts the
 * next wait into `_nextStep`: a short delay, the build, two polls on every frame, the intro and
 * then the run. The code relies on a new handle ending the wait it replaces. Beside this chain
 * `_deathWatch` looks for the end of the runner from the build on, and it alone asks for the
 * result screen. Pausing can cut across both, so `_gamePaused` is checked again at the start of
 * the run, at its end and on disposal.
 */
#include "screens/GameScreen.h"

#include "kit/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/storage/Storage.h"
#include "run/PlayField.h"
#include "run/PlayFieldContainer.h"
#include "run/RunServices.h"
#include "run/runner/Runner.h"
#include "run/world/MapManager.h"
#include "run/world/TutorialManager.h"
#include "screens/Canvas.h"
#include "screens/GameContainer.h"
#include "screens/LoadingOverlay.h"
#include "screens/MainMusic.h"
#include "screens/PopUp.h"
#include "screens/buttons/BtnSurrenderYes.h"
#include "screens/intro/IntroAnimation.h"
#include "services/DataManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

constexpr double BUILD_DELAY_MS = 50;
/// Between the buttons and the right edge of the screen.
constexpr double BUTTON_MARGIN = 40;
/// Of the loading bar; the rest stands for the world.
constexpr double ASSETS_SHARE = 0.2;

// Only the emptiness of this store is asked for, so one saved entry is enough to end the forced
// tutorial.
Store& tutorialStore() {
    return Platform::inst().storage.store(GameScreen::TUTORIAL_STORE);
}

Scheduler& scheduler() {
    return Platform::inst().scheduler;
}

} // namespace

// The mute setting is read once, here, so that `resume()` can go back to what held before this
// screen muted anything.
GameScreen::GameScreen()
    : BasicScreen("GameScreen", ScreenIds::GAMESCREEN),
      _skipButton(part<BtnBase>("BtnSkip_GameScreen")),
      _pauseButton(part<BtnBase>("BtnPause_GameScreen")),
      _pausePopUp(part<PopUp>("popup_Pause")),
      _overlay(part<LoadingOverlay>("LoadieOverlay")),
      _oldMute(SoundManager::inst().mute()) {
    // The layout brings the popup along as a child. Taking it off hides it, while `_pausePopUp`
    // keeps it alive for `pause()`.
    _pausePopUp->removeFromParent();
    TrackingManager::inst().trackIVW(0, "dovirizudurizir_game");
}

void GameScreen::onAddedToStage() {
    BasicScreen::onAddedToStage();
    placeButtons();
    // Both triggers may fire before there is an intro; `skipIntro()` then does nothing.
    _skipTriggers += _skipButton->on(BtnBase::CLICKED, [this] { skipIntro(); });
    _skipTriggers += Platform::inst().device.deactivated.connect([this] { skipIntro(); });
    GameConfig::inst().INIT_STARTPOS_Y = GameConfig::FLOORLEVEL;
    _nextStep = scheduler().after(BUILD_DELAY_MS, [this] { build(); });
    // A surrender counts as a death by collision, so it reaches the results through `watchDeath()`
    // like any other end. The popup is only up after `pause()`, which needs a runner, so the
    // pointer is not null here.
    _popupButtons += _pausePopUp->on(BtnSurrenderYes::SURRENDER, [this] { runner()->diedByCollision(); });
    _popupButtons += _pausePopUp->part("BtnUnPause_GameScreen")->on(BtnBase::CLICKED, [this] { pauseGame(); });
    canvas::fitScene(GameConfig::ORG_RESOLUTION_HEIGHT);
}

void GameScreen::dispose() {
    _nextStep.cancel();
    _deathWatch.cancel();
    _skipTriggers.cancel();
    // The intro hangs in the display's scene and not under this screen, so it has to be removed by
    // hand. `startRun()` empties the member, so this holds only when the screen goes during the
    // intro.
    if (_introAni) {
        _introAni->removeFromParent();
        startMainMusic();
    }
    // Without this the mute set by `pause()` would outlast the screen.
    if (_gamePaused) {
        resume();
    }
}

void GameScreen::placeButtons() {
    const DeviceFacts& device = Platform::inst().device.facts();
    // The corner of the device's screen in this node's coordinates, so the buttons keep to the
    // visible edge however the scene is scaled.
    const Point corner =
        globalToLocal({static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)});
    _pauseButton->setPosition(corner.x - _pauseButton->width() - BUTTON_MARGIN, corner.y - _pauseButton->height());
    // Puts both buttons on one centre line: with a pause button at y 900 and 100 high, a skip
    // button 60 high goes to 920, and both centres lie at 950.
    _skipButton->setPosition(corner.x - _skipButton->width() - BUTTON_MARGIN,
                             _pauseButton->y() - (_skipButton->height() - _pauseButton->height()) / 2);
    _pauseButton->setVisible(false);
}

void GameScreen::build() {
    _playFieldContainer = add<PlayFieldContainer>();
    // This can start before the play field exists, since `watchDeath()` returns while there is no
    // runner.
    _deathWatch = scheduler().onFrame([this] { watchDeath(); });
    _nextStep = scheduler().onFrame([this] { waitForPlayField(); });
}

void GameScreen::waitForPlayField() {
    PlayField* playField = _playFieldContainer->playfield();
    if (!Assets::inst().completeLoaded() || playField == nullptr) {
        return;
    }
    // Replaces the poll that led here, so the map is generated once.
    _nextStep = scheduler().onFrame([this] { watchGeneration(); });
    const bool tutorial = isTutorial();
    if (tutorial) {
        TrackingManager::inst().trackIVW(0, "dovirizudurizir_tutorial");
    }
    playField->generateMap(tutorial, true, true);
    playField->setSpectatorMode(_spectatorMode);
}

// Runs on every frame until the bar is full. With all assets loaded and half the world generated,
// the progress is 0.2 + 0.8 * 0.5 = 0.6. The cast keeps 3 of 10 assets from becoming 0 in an
// integer division.
void GameScreen::watchGeneration() {
    const Assets& assets = Assets::inst();
    const double assetRatio =
        assets.assetsToLoad() > 0 ? static_cast<double>(assets.assetsLoaded()) / assets.assetsToLoad() : 0;
    const double worldRatio = _playFieldContainer->playfield()->mapManager()->generatedRatio();
    const double progress = ASSETS_SHARE * assetRatio + (1 - ASSETS_SHARE) * worldRatio;
    _overlay->setVal(progress);
    if (progress >= 1) {
        startIntro();
    }
}

void GameScreen::startIntro() {
    log::debug("The intro begins");
    _phase = Phase::Intro;
    _overlay->removeFromParent();
    _introAni = Display::inst().scene().add<IntroAnimation>();
    // Listens before `startAni()`, so that even an intro that ends at once would be noticed.
    _nextStep = _introAni->on(IntroAnimation::DONE, [this] { startRun(); });
    _introAni->startAni(*_playFieldContainer->playfield()->mapManager());
}

void GameScreen::skipIntro() {
    // The local copy keeps the animation alive during the call: if skipping fires `DONE`,
    // `startRun()` empties the member meanwhile.
    if (const auto intro = _introAni) {
        intro->skipAni();
    }
}

void GameScreen::startRun() {
    log::debug("The run begins");
    _phase = Phase::Running;
    _nextStep.cancel();
    // The member is emptied before the node is removed, so `skipIntro()` and `dispose()` no longer
    // find an intro.
    std::exchange(_introAni, nullptr)->removeFromParent();
    _skipTriggers.cancel();
    _skipButton->removeFromParent();
    _pauseButton->setVisible(true);
    Display::inst().setFocus(nullptr);

    const bool tutorial = isTutorial();
    if (tutorial) {
        // Saves only when the tutorial reaches its end, so one that is broken off comes again. The
        // listener then cancels itself.
        _tutorialEnd = Display::inst().scene().on(TutorialManager::TUTORIAL_END, [this] {
            tutorialStore().save("tutorial", true);
            _tutorialEnd.cancel();
        });
    }
    _playFieldContainer->startGame(tutorial, false, true);
    // `pauseGame()` works as soon as there is a runner, so a pause may be older than the run.
    if (_gamePaused) {
        // The start has opened his controls.
        runner()->pause(true);
    }
}

// Waits for the death animation and not just the death. The counters are copied before the screen
// changes, as the result screen takes them from `DataManager`.
void GameScreen::watchDeath() {
    const Runner* player = runner();
    if (player == nullptr || !player->diedAnimationDone()) {
        return;
    }
    _deathWatch.cancel();
    DataManager& results = DataManager::inst();
    results.meDistance = player->distanceCount();
    results.mePoints = player->coinCount();
    results.meStunts = player->stuntCount();
    results.meCanons = player->canonCount();
    // After a surrender from the popup the run may still be marked as paused. Resuming here also
    // clears the flag, so `dispose()` does not do it again.
    if (_gamePaused) {
        resume();
    }
    GameContainer::inst().gotoScreen(GameContainer::GAME_RESULTSCREEN);
}

// A request without a stage or a runner is dropped, which is why `pause()` and `resume()` can use
// `runner()` unchecked.
void GameScreen::pauseGame(bool onlyPause) {
    if (!_gamePaused && stage() != nullptr && runner() != nullptr) {
        pause();
    } else if (_gamePaused && !onlyPause) {
        resume();
    }
}

void GameScreen::pause() {
    addChild(_pausePopUp);
    _gamePaused = true;
    runner()->pause(true);
    SoundManager::inst().setMute(true);
}

void GameScreen::resume() {
    Display::inst().setFocus(nullptr);
    _pausePopUp->removeFromParent();
    _gamePaused = false;
    runner()->unPause(false);
    // The sound returns only if it was on before this screen and the app is in front; a run
    // resumed by `dispose()` in the background stays silent.
    SoundManager::inst().setMute(_oldMute || !Platform::inst().device.active());
}

// Watching rules the tutorial out, whatever the flag or the store say. The answer is needed for
// the map and again for the start; this screen saves to the store only after both.
bool GameScreen::isTutorial() const {
    return !_spectatorMode && (_useTutorial || tutorialStore().empty());
}

Runner* GameScreen::runner() const {
    const PlayField* playField = _playFieldContainer ? _playFieldContainer->playfield() : nullptr;
    return playField != nullptr ? playField->runner() : nullptr;
}

} // namespace brisvale
