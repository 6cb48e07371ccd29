#pragma once

#include "platform/core/EventDispatcher.h"

#include <deque>
#include <functional>
#include <string>

namespace brisvale {

class Runner;
class RunServices;
class Stage;
struct GameUI;
struct InputGates;

/// The script of a run's tutorial. Each time that the map needs more world, the script takes a step: it picks the next
/// tile sets, sets the popup's label, opens the moves that it teaches, and repeats a lesson until the player has done
/// it. Its waits end with it.
class TutorialManager final {
public:
    /// On the scene, just before `done` turns true.
    static constexpr EventType<> TUTORIAL_END{"tutorialEnd"};
    /// The label while the first floor pieces come in. It stands for no lesson.
    static constexpr std::string_view START_LABEL = "start";

    explicit TutorialManager(RunServices& services);

    void startTutorial();
    /// For a run without the tutorial.
    void noTutorial();
    bool done() const { return _done; }

    /// The index of the tutorial tile set to lay next.
    int nextTutorialTile();

    /// The popup's label; empty hides it.
    const std::string& showTutorial() const { return _label; }
    /// Once the tutorial is done, this only clears the label.
    void setShowTutorial(std::string_view label) { _label = _done ? "" : label; }
    void enforceShowTutorial(std::string_view label) { _label = label; }

private:
    /// In the order in which they come.
    enum class Step {
        Start,
        OfferCoins,
        AwaitFirstCoin,
        OfferHighCoin,
        AwaitJump,
        AwaitCleanScreen,
        OfferDoubleJump,
        OfferJumpDown,
        AwaitJumpDown,
        OfferBoostItems,
        AwaitFullBoost,
        OfferBoost,
        AwaitBoost,
        OfferDashThrough,
        AwaitDashThrough,
        OfferSpecial2,
        AwaitSpecial2,
        OfferSpecial1,
        AwaitSpecial1,
        End
    };

    /// The places of the tile sets in their list.
    enum class Tile { Floor, Short, Short2, CoinRow, HighCoin, DoubleJump, JumpDown, BoostItems, DashThrough };

    static Runner& runner();

    /// Runs the current step, and says whether the script moves on.
    bool checkForActTileChange();
    bool teachCoinsAndJumps();
    bool teachBoost();
    bool teachStunts();
    bool offerCoins();
    bool offerSpecial2();
    void end();
    void queue(std::initializer_list<Tile> tiles) { _tiles.insert(_tiles.end(), tiles); }
    /// If the player has done what was asked, queues `next` and hides the label; otherwise queues `again`.
    bool awaitPlayer(Tile again, std::initializer_list<Tile> next);
    /// The player has done what was asked.
    void passLesson();

    /// Calls `then` at the event's next coming.
    void once(EventType<> event, std::function<void()> then);
    void after(double ms, std::function<void()> then);
    void freezeUnder(std::string_view label);
    void unfreeze();

    void waitForCoinCollect();
    void waitForAllCoinCollect();
    void waitForJump();
    void waitForCleanScreen();
    void waitForCoinInitDJump();
    void waitForTopOfJump();
    void waitForLanding();
    void waitForJumpDown();
    void waitForFullBoost();
    void waitForBoost();
    void waitForCoinColToBoost();
    void waitForSpecial2();
    void waitForSpecial1();

    RunServices& _services;
    Stage& _scene;
    InputGates& _gates;
    GameUI& _hud;
    std::string _label;
    Step _progress = Step::Start;
    std::deque<Tile> _tiles;
    bool _nextStepFree = false;
    bool _done = false;
    int _coinsToCollect = 0;
    /// A deque, so that a wait can cancel itself by reference while others are added.
    std::deque<Handle> _waits;
};

} // namespace brisvale
