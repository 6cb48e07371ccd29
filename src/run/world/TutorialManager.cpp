/*
 * Runs the tutorial as a row of steps that advance only when the world asks for its next tile.
 * nextTutorialTile empties the tile queue, then asks the current step for more; the step queues
 * tiles and says whether the next step may follow. In between, waits on runner events, timers and
 * frames open the input gates, change the label and set `_nextStepFree`, the flag by which most
 * waiting steps learn that the player has done what was asked. Until then such a step queues its
 * tile again.
 */
#include "run/world/TutorialManager.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "run/PlayField.h"
#include "run/RunServices.h"
#include "run/runner/Runner.h"

#include <utility>

namespace brisvale {
namespace {

// Added to `_coinsToCollect` for every CoinRow queued, so it has to match the number of coins in
// that tile.
constexpr int COINS_IN_A_ROW = 5;

} // namespace

TutorialManager::TutorialManager(RunServices& services)
    : _services(services), _scene(services.display.scene()), _gates(services.gates), _hud(services.hud) {
    startTutorial();
}

void TutorialManager::startTutorial() {
    _waits.clear();
    _progress = Step::Start;
    _tiles = {Tile::Short2};
    // A flag left over from an earlier run would let the first waiting step pass unplayed.
    _nextStepFree = false;
    _done = false;
    _coinsToCollect = 0;
    _hud.showAll(false);
    _gates.setAll(false);
    setShowTutorial(START_LABEL);
}

void TutorialManager::noTutorial() {
    _done = true;
    _label.clear();
    _hud.showAll(true);
}

int TutorialManager::nextTutorialTile() {
    // Steps are asked only when the queue has run dry: after a start, the first call returns
    // Short2, and the second runs Step::Start and returns the Short it queued.
    if (_tiles.empty() && checkForActTileChange()) {
        _progress = static_cast<Step>(static_cast<int>(_progress) + 1);
    }
    // Still empty when a step queued nothing, as when the tutorial ends; plain floor then fills
    // in.
    if (_tiles.empty()) {
        return static_cast<int>(Tile::Floor);
    }
    const Tile tile = _tiles.front();
    _tiles.pop_front();
    return static_cast<int>(tile);
}

Runner& TutorialManager::runner() {
    // Looked up on each use, so a wait that fires later gets the runner of that moment. There must
    // be one by then.
    return *PlayField::inst().runner();
}

// The steps

bool TutorialManager::checkForActTileChange() {
    // These comparisons and the increment in nextTutorialTile rely on the order of Step, so a new
    // step has to be declared in the place where it is to be played.
    if (_progress < Step::OfferBoostItems) {
        return teachCoinsAndJumps();
    }
    return _progress < Step::OfferSpecial2 ? teachBoost() : teachStunts();
}

bool TutorialManager::teachCoinsAndJumps() {
    switch (_progress) {
    case Step::Start:
        queue({Tile::Short});
        _gates.setAll(false);
        return true;
    case Step::OfferCoins:
        return offerCoins();
    case Step::AwaitFirstCoin:
        queue({Tile::CoinRow});
        // Another row comes with every visit, even the one that passes. If one coin of the first
        // five is taken before a second row is queued, the count goes from 4 to 9.
        _coinsToCollect += COINS_IN_A_ROW;
        return std::exchange(_nextStepFree, false);
    case Step::OfferHighCoin:
        queue({Tile::HighCoin});
        return true;
    case Step::AwaitJump:
        // Freed by waitForJump, which starts only after `_coinsToCollect` has been worked off. Any
        // coin taken in the meantime lowers that count.
        if (!std::exchange(_nextStepFree, false)) {
            queue({Tile::HighCoin});
            return false;
        }
        queue({Tile::Short});
        waitForCleanScreen();
        return true;
    case Step::AwaitCleanScreen:
        queue({Tile::Short});
        return std::exchange(_nextStepFree, false);
    case Step::OfferDoubleJump:
        queue({Tile::DoubleJump});
        setShowTutorial("");
        waitForCoinInitDJump();
        return true;
    case Step::OfferJumpDown:
        queue({Tile::JumpDown});
        // Only listens. The gate for this move is opened by waitForLanding, at the end of the
        // double jump lesson, and the JumpDown tile repeats until the move is made.
        waitForJumpDown();
        return true;
    case Step::AwaitJumpDown:
        return awaitPlayer(Tile::JumpDown, {Tile::Short, Tile::Short, Tile::Short});
    default:
        return false;
    }
}

bool TutorialManager::teachBoost() {
    switch (_progress) {
    case Step::OfferBoostItems:
        queue({Tile::BoostItems});
        setShowTutorial("collectBoost");
        waitForFullBoost();
        _hud.showBoostBar = true;
        return true;
    case Step::AwaitFullBoost:
        queue({Tile::Short});
        // Asks the runner directly instead of using `_nextStepFree`, so boost that is full already
        // passes at the next request.
        if (runner().boostFull()) {
            setShowTutorial("");
        }
        return runner().boostFull();
    case Step::OfferBoost:
        queue({Tile::Short});
        setShowTutorial("boost");
        waitForBoost();
        return true;
    case Step::AwaitBoost:
        if (!awaitPlayer(Tile::Short, {Tile::Short, Tile::BoostItems})) {
            return false;
        }
        // Closed again so that boost gathered on the tile just queued cannot be spent before
        // waitForCoinColToBoost reopens the gate.
        _gates.boostActive = false;
        return true;
    case Step::OfferDashThrough:
        queue({Tile::Short, Tile::DashThrough});
        waitForCoinColToBoost();
        return true;
    case Step::AwaitDashThrough:
        return awaitPlayer(Tile::Short, {Tile::Short});
    default:
        return false;
    }
}

bool TutorialManager::teachStunts() {
    switch (_progress) {
    case Step::OfferSpecial2:
        return offerSpecial2();
    case Step::AwaitSpecial2:
        return awaitPlayer(Tile::Short, {Tile::Short});
    case Step::OfferSpecial1:
        queue({Tile::Short});
        waitForSpecial1();
        setShowTutorial("special1");
        return true;
    case Step::AwaitSpecial1:
        if (!awaitPlayer(Tile::Short, {Tile::Short})) {
            return false;
        }
        // Has to follow awaitPlayer, which clears the label when it succeeds. This label then
        // stays until end() removes it.
        setShowTutorial("end");
        runner().resetCoins();
        return true;
    default:
        end();
        return false;
    }
}

bool TutorialManager::offerCoins() {
    _gates.setAll(false);
    // Takes two visits: the first finds the start label, clears it and queues a Short, and the
    // second begins the lesson.
    if (_label == START_LABEL) {
        queue({Tile::Short});
        setShowTutorial("");
        return false;
    }
    queue({Tile::CoinRow});
    setShowTutorial("collectCoins");
    _hud.showCoins = true;
    _coinsToCollect += COINS_IN_A_ROW;
    waitForCoinCollect();
    return true;
}

bool TutorialManager::offerSpecial2() {
    if (_gates.noSpecials) {
        _progress = Step::End;
        // False keeps nextTutorialTile from counting on past End. Nothing is queued, so one plain
        // floor tile follows and the next request runs end().
        return false;
    }
    queue({Tile::Short});
    waitForSpecial2();
    setShowTutorial("special2");
    return true;
}

void TutorialManager::end() {
    setShowTutorial("");
    // Gates and HUD are opened before the event goes out, so its listeners find them ready for the
    // real run.
    _gates.setAll(true);
    _hud.showAll(true);
    _scene.dispatch(TUTORIAL_END);
    _done = true;
}

bool TutorialManager::awaitPlayer(Tile again, std::initializer_list<Tile> next) {
    // Taking the flag also clears it, so one success frees one step only.
    if (!std::exchange(_nextStepFree, false)) {
        queue({again});
        return false;
    }
    queue(next);
    setShowTutorial("");
    return true;
}

void TutorialManager::passLesson() {
    // Only marks the success; the step changes when the queue is next found empty, while the label
    // goes at once.
    _nextStepFree = true;
    setShowTutorial("");
}

// The waits

void TutorialManager::once(EventType<> event, std::function<void()> then) {
    // The callback keeps this reference, and callbacks add further waits, so `_waits` must be a
    // container whose elements stay in place as it grows. Spent handles remain in it until
    // startTutorial clears them.
    Handle& wait = _waits.emplace_back();
    wait = _scene.on(event, [&wait, then = std::move(then)] {
        // Cancelled before `then` runs, because `then` may wait for the same event again, as
        // waitForAllCoinCollect does.
        wait.cancel();
        then();
    });
}

void TutorialManager::after(double ms, std::function<void()> then) {
    _waits.push_back(_services.platform.scheduler.after(ms, std::move(then)));
}

void TutorialManager::freezeUnder(std::string_view label) {
    setShowTutorial(label);
    // The pause lasts until unfreeze(), which callers tie to the player's next move, so the gate
    // for that move must be open as well.
    runner().tutorialPause();
}

void TutorialManager::unfreeze() {
    setShowTutorial("");
    runner().tutorialUnPause();
}

void TutorialManager::waitForCoinCollect() {
    once(Runner::PLAYER_COIN_COLLECT, [this] {
        // The first coin both frees the step and counts: of five, four are left for
        // waitForAllCoinCollect.
        --_coinsToCollect;
        passLesson();
        waitForAllCoinCollect();
    });
}

void TutorialManager::waitForAllCoinCollect() {
    once(Runner::PLAYER_COIN_COLLECT, [this] {
        if (--_coinsToCollect > 0) {
            // Waits for one coin at a time and sets itself up anew until the count reaches zero.
            waitForAllCoinCollect();
        } else {
            after(1000, [this] { waitForJump(); });
        }
    });
}

void TutorialManager::waitForJump() {
    setShowTutorial("Jump");
    _gates.jumpActive = true;
    once(Runner::PLAYER_JUMP, [this] { passLesson(); });
}

void TutorialManager::waitForCleanScreen() {
    after(2500, [this] { _nextStepFree = true; });
}

void TutorialManager::waitForCoinInitDJump() {
    // Jumping stays locked until a coin is taken, so the jump that ends the freeze is the first
    // one possible in this lesson.
    _gates.jumpActive = _gates.doubleJumpActive = false;
    once(Runner::PLAYER_COIN_COLLECT, [this] {
        // Called before the gates are set one by one, so that it cannot undo what is opened after
        // it. The later callbacks keep the same order.
        _gates.setSwipes(false);
        _gates.jumpActive = true;
        runner().removeJump();
        freezeUnder("Jump");
        once(Runner::PLAYER_JUMP, [this] {
            unfreeze();
            waitForTopOfJump();
        });
    });
}

void TutorialManager::waitForTopOfJump() {
    // The second jump is offered once the runner starts to fall, and the freeze holds that moment
    // until the player reacts.
    once(Runner::PLAYER_START_FALLING, [this] {
        _gates.doubleJumpActive = true;
        freezeUnder("doubleJump");
        once(Runner::PLAYER_DOUBLEJUMP, [this] {
            _gates.setSwipes(false);
            _gates.jumpActive = _gates.doubleJumpActive = true;
            unfreeze();
            waitForLanding();
        });
    });
}

void TutorialManager::waitForLanding() {
    once(Runner::PLAYER_LAND, [this] {
        after(2000, [this] {
            setShowTutorial("jumpDown");
            _gates.jumpDownActive = true;
        });
    });
}

void TutorialManager::waitForJumpDown() {
    once(Runner::PLAYER_JUMPDOWN, [this] { passLesson(); });
}

void TutorialManager::waitForFullBoost() {
    Handle& wait = _waits.emplace_back();
    // Checked on every frame, so the label goes as soon as the boost is full and not only at the
    // next tile request.
    wait = _scene.onFrame([this, &wait](double /*seconds*/) {
        if (runner().boostFull()) {
            setShowTutorial("");
            wait.cancel();
        }
    });
}

void TutorialManager::waitForBoost() {
    _gates.boostActive = true;
    once(Runner::PLAYER_BOOST, [this] { passLesson(); });
}

void TutorialManager::waitForCoinColToBoost() {
    _gates.jumpActive = false;
    once(Runner::PLAYER_COIN_COLLECT, [this] {
        // Ends only if collectBoost brings boostFull() to true, whatever the player has gathered
        // so far.
        while (!runner().boostFull()) {
            runner().collectBoost();
        }
        _gates.setSwipes(false);
        _gates.boostActive = true;
        _gates.jumpActive = false;
        freezeUnder("dashThrough");
        // Set here rather than in the boost callback below, so the step is free from the moment of
        // the freeze.
        _nextStepFree = true;
        once(Runner::PLAYER_BOOST, [this] {
            unfreeze();
            _gates.setSwipes(false);
            _gates.jumpActive = _gates.doubleJumpActive = true;
        });
    });
}

void TutorialManager::waitForSpecial2() {
    _gates.special2Active = true;
    once(Runner::PLAYER_SPECIAL2, [this] {
        // Closed after one use; end() opens it again together with all the others.
        _gates.special2Active = false;
        passLesson();
    });
}

void TutorialManager::waitForSpecial1() {
    _gates.special1Active = true;
    once(Runner::PLAYER_SPECIAL1, [this] {
        _gates.special1Active = false;
        passLesson();
    });
}

} // namespace brisvale
