#pragma once

#include "platform/core/Current.h"
#include "screens/BasicScreen.h"

namespace brisvale {

class BtnBase;
class IntroAnimation;
class LoadingOverlay;
class PlayFieldContainer;
class PopUp;
class Runner;

/// The screen of one run: it has the world generated behind a loading overlay, plays the intro, starts the run, offers
/// pause and surrender, and hands the runner's counters to the result screen.
class GameScreen final : public BasicScreen, public Current<GameScreen> {
public:
    enum class Phase { Loading, Intro, Running };

    /// The store that holds something once the tutorial has been played to its end.
    static constexpr std::string_view TUTORIAL_STORE = "tutPlayed";

    GameScreen();

    Phase phase() const { return _phase; }
    bool paused() const { return _gamePaused; }
    /// Pauses or resumes. With `onlyPause` a paused run stays so.
    void pauseGame(bool onlyPause = false);

    /// Any value makes the run the tutorial.
    void setSinglePlayer(bool /*singlePlayer*/) override { _useTutorial = true; }
    bool spectatorMode() const { return _spectatorMode; }
    void setSpectatorMode(bool spectator) { _spectatorMode = spectator; }

private:
    void onAddedToStage() override;
    void dispose() override;

    void placeButtons();
    void build();
    void waitForPlayField();
    void watchGeneration();
    void startIntro();
    void skipIntro();
    void startRun();
    void watchDeath();
    void pause();
    void resume();
    bool isTutorial() const;
    /// Null until the run is built.
    Runner* runner() const;

    std::shared_ptr<BtnBase> _skipButton;
    std::shared_ptr<BtnBase> _pauseButton;
    std::shared_ptr<PopUp> _pausePopUp;
    std::shared_ptr<LoadingOverlay> _overlay;
    std::shared_ptr<PlayFieldContainer> _playFieldContainer;
    std::shared_ptr<IntroAnimation> _introAni;
    Phase _phase = Phase::Loading;
    bool _spectatorMode = false;
    bool _useTutorial = false;
    bool _gamePaused = false;
    bool _oldMute;
    /// Whatever the run is waiting for before it can start.
    Handle _nextStep;
    Handle _deathWatch;
    Handle _tutorialEnd;
    Handles _skipTriggers;
    Handles _popupButtons;
};

} // namespace brisvale
