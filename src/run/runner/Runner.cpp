/*
 * Turns the seconds of each frame into a shift of the world and a step of the flight. A frame
 * reads the timer, stops there in a pause, and otherwise works out the speed, moves the map,
 * advances the flight and counts the distance. What the world reports is kept as state in the
 * shared body, where later frames find it. A death shows its clip, whose end starts a timer, and
 * only that timer sets `_diedAnimationDone`.
 */
#include "run/runner/Runner.h"

#include "kit/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "run/RunServices.h"
#include "run/world/MapManager.h"
#include "run/world/WorldMetrics.h"

#include <algorithm>

namespace brisvale {
namespace {

/// Units a second: more for each metre run, and more in a boost or a cannon's shot.
constexpr double SPEED_GAIN_PER_METRE = 0.1;
constexpr double BOOST_SPEED = 1200;
constexpr int COIN_POINTS = 10;
constexpr double RESUME_DELAY_MS = 200;
constexpr double AFTER_DEATH_MS = 500;
/// The death by falling is shown this far above the floor, where it can be seen.
constexpr int FALL_DEATH_HEIGHT = 200;

} // namespace

// Four shifts of 6.25 come to 25 whole units in all, since what `toInt` leaves over waits in
// `_carry`.
int Runner::WholeUnits::take(double units) {
    _carry += units;
    const int whole = toInt(_carry);
    _carry -= whole;
    return whole;
}

Runner::Runner(RunServices& services, Node& displayLayer, Node& eventLayer, MapManager& map, bool mapMove)
    : _services(services),
      _scene(services.display.scene()),
      _map(map),
      _body(services),
      _flight(_body, services.gates, [this] { return _map.groundCollison(*this, _body.jumpSpeed, _body.lastY); }),
      _controls(_body, _flight, services.gates, eventLayer, _scene),
      _gameTimer(services.platform.scheduler) {
    _body.mapMove = mapMove;
    _body.show(RunnerAnimation::WALK);
    _body.sprite.setX(GameConfig::RUNNER_STARTPOS);
    _body.sprite.setBottom(services.config.INIT_STARTPOS_Y);
    displayLayer.addChild(_body.sprite.node());
    _clipEnds = _body.sprite.clipEnded.connect([this] { onClipEnded(); });
    _frames = _scene.onFrame([this](double /*seconds*/) { onEnterFrame(); });
}

Runner::~Runner() {
    _body.sprite.node()->removeFromParent();
    if (_stoppedScene) {
        _scene.start();
    }
}

void Runner::tutorialDone() {
    RunServices::inst().inTutorial = false;
}

void Runner::noSpecials() {
    RunServices::inst().gates.noSpecials = true;
}

// Starting and stopping

void Runner::startRun(bool tutorial, bool events) {
    _running = true;
    _runSpeed = GameConfig::START_RUN_SPEED * (_spectator ? 10 : 1);
    _walkedPixels = 0;
    _body.events = events;
    _body.coinCount = _body.stuntCount = _body.canonCount = 0;
    _body.show(RunnerAnimation::WALK);
    _flight.reset();
    _controls.setBlocked(false);
    _services.inTutorial = tutorial;
    // `setAll` leaves `noSpecials` alone, so stunts that were switched off stay off.
    _services.gates.setAll(true);
}

void Runner::enforceStart() {
    _map.tutorialManager().setShowTutorial("");
    _body.announce(PLAYER_START_RUNNING);
    startRun(false);
}

void Runner::stopRun() {
    _runSpeed = 0;
    // The pause does the halting, since `makeMovment` would work out a new speed on the next
    // frame.
    _pause = true;
}

void Runner::pause(bool stopScene) {
    // A resume that is still pending would set him off behind the new pause.
    _resumeTimer.cancel();
    _pause = true;
    _controls.setBlocked(stopScene);
    if (stopScene) {
        _stoppedScene = true;
        _scene.stop();
    }
}

void Runner::unPause(bool immediately) {
    _controls.setBlocked(false);
    if (immediately) {
        resume();
    } else {
        _resumeTimer = _services.platform.scheduler.after(RESUME_DELAY_MS, [this] { resume(); });
    }
}

void Runner::resume() {
    _resumeTimer.cancel();
    _pause = false;
    // No frame reads the timer while the scene stands, so the old reading would count the whole
    // pause as one step.
    _gameTimer.resetTimer();
    _flight.setFrameTime(0);
    _stoppedScene = false;
    _scene.start();
}

// Movement

void Runner::onEnterFrame() {
    // Read in a pause too, so that the time is used up and not run off at once afterwards. The
    // first frame to get past the pause has 0 seconds, as it starts the timer at its end.
    _flight.setFrameTime(_gameTimer.getDeltaTime());
    if (_pause || _tutorialPause) {
        return;
    }
    if (_running) {
        makeMovment();
    }
    _body.announce(MOVED);
    if (!_gameTimer.isStarted()) {
        _gameTimer.startTimer();
    }
}

void Runner::makeMovment() {
    const double seconds = _flight.frameTime();
    // Before a spectator's doubling, 500 m add 50 units a second. In the tutorial no distance is
    // counted, so the speed does not grow.
    _runSpeed = (GameConfig::START_RUN_SPEED + SPEED_GAIN_PER_METRE * distanceCount()) * (_spectator ? 2 : 1);
    _pixelSet = _shift.take(effectiveSpeed() * seconds);
    const int baseShift = _baseShift.take(_runSpeed * seconds);
    if (!_body.died) {
        // The base shift leaves out boosts and stumbles and goes on during `special1`, which holds
        // the other shift at 0. The map is moved before the flight asks that same map for ground.
        _map.moveMap(_body.special1 ? 0 : -_pixelSet, -baseShift, this);
    }

    _flight.advance(!_diedAnimationDone);

    if (!_body.died && !_body.special1 && !_services.inTutorial) {
        _walkedPixels += _pixelSet;
    }
    if (_body.diedByFall && _diedAnimationDone) {
        // y grows downward, so he rises: at 600 units a second, 0.05 s lift him by 30.
        _body.sprite.setY(_body.sprite.y() - _runSpeed * seconds);
    }
}

double Runner::effectiveSpeed() const {
    // At a run speed of 600 a stumble gives 300, even in a cannon's flight, and a boost 1800, even
    // in a stumble.
    if (_body.stumbling && !_body.boost) {
        return _runSpeed / 2;
    }
    return boosting() ? _runSpeed + BOOST_SPEED : _runSpeed;
}

// Stunts, boosts, stumbles and deaths each last as long as their clip.
void Runner::onClipEnded() {
    // Death is asked first, because `boost` can still be set in a dead runner.
    if (_body.died) {
        _deathTimer = _services.platform.scheduler.after(AFTER_DEATH_MS, [this] { _diedAnimationDone = true; });
    } else if (_body.boost) {
        _controls.endBoost();
    } else if (_body.stumbling || _body.inStunt()) {
        _body.show(RunnerAnimation::WALK);
    }
}

// Reactions

void Runner::collectCoin() {
    collectDistanceReward(COIN_POINTS);
}

void Runner::collectDistanceReward(int points) {
    _body.coinCount = wrappingAdd(_body.coinCount, points);
    _body.announce(PLAYER_COIN_COLLECT);
}

void Runner::collectBoost() {
    _body.announce(PLAYER_BOOST_COLLECT);
    _body.boostCount = std::min(_body.boostCount + 1, GameConfig::BOOST_LEVEL);
    _body.sprite.setBoostLoaded(boostFull());
}

// A stumble breaks off a glide. Another one during the clip does not restart it, because `play`
// passes over the clip that is showing.
void Runner::stolper() {
    if (_body.died || _body.boost) {
        return;
    }
    _body.stumbling = true;
    _body.gliding = false;
    _body.announce(PLAYER_STUMBLE);
    _body.show(RunnerAnimation::STUMBLE);
}

void Runner::jumpOnTrampolin() {
    _body.trampolinPending = true;
    // A jump down still pending would let him through the trampoline.
    noJumpDown();
}

void Runner::canonShot() {
    if (boosting()) {
        return;
    }
    ++_body.canonCount;
    _body.canonPending = true;
    _body.forgetFlight();
    _flight.jump();
}

void Runner::gotGlider() {
    if (_body.gliding) {
        return;
    }
    _body.gliding = true;
    _body.canonFlight = false;
    _body.forgetFlight();
    SoundManager::inst().playSound("Snd_GliderFly1");
    jumpDown();
}

// Deaths

void Runner::diedByCollision() {
    // Needs no check for an earlier death: `show` then keeps the old clip, and `died` is set
    // already.
    die(RunnerAnimation::DIE_BY_COLLISION);
}

void Runner::diedByFalling() {
    if (!_body.died) {
        die(RunnerAnimation::DIE_BY_FALL);
        _body.sprite.setY(GameConfig::FLOORLEVEL - FALL_DEATH_HEIGHT);
        _body.diedByFall = true;
    }
}

void Runner::dieByStumble() {
    if (!_body.died) {
        die(RunnerAnimation::STUMBLE);
        SoundManager::inst().playSound("Snd_DieByMeute");
    }
}

void Runner::die(std::string_view clip) {
    // Has to come before `died` is set, after which `show` plays nothing.
    _body.show(clip);
    _body.died = true;
}

// Readings

int Runner::distanceCount() const {
    return toInt(_walkedPixels / UNITS_PER_METRE);
}

bool Runner::boostFull() const {
    return _body.boostCount >= GameConfig::BOOST_LEVEL;
}

int Runner::actRunSpeed() const {
    return toInt(_runSpeed);
}

void Runner::setSpectator(bool spectator) {
    _spectator = spectator;
    _body.sprite.node()->setAlpha(spectator ? 0.5 : 1);
}

} // namespace brisvale
