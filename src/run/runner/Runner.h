#pragma once

#include "run/runner/Flight.h"
#include "run/runner/GameTimer.h"
#include "run/runner/RunnerBody.h"
#include "run/runner/RunnerControls.h"

namespace brisvale {

class MapManager;

/// The player's character during one run. He keeps his place on the screen, and each frame of the scene has the world
/// scroll by as far as he has run. The world calls back with whatever he touches.
class Runner final : public RunnerEvents {
public:
    /// The layers and the map must outlive him.
    Runner(RunServices& services, Node& displayLayer, Node& eventLayer, MapManager& map, bool mapMove = true);
    /// Starts the scene again if his pause has stopped it.
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// From now on the distance counts.
    static void tutorialDone();
    /// Switches both stunts off for good.
    static void noSpecials();

    // Starting and stopping
    void showStartPos() { _body.show(RunnerAnimation::STARTPOS); }
    /// A runner who was given up before the start stays dead, so that his run still ends.
    void startRun(bool tutorial, bool events = true);
    bool running() const { return _running; }
    /// For a start by countdown: allows it, and forces it.
    void readyForStart() { _readyForStart = true; }
    bool isReadyForStart() const { return _readyForStart; }
    void enforceStart();
    void stopRun();

    /// With `stopScene` everything stands still, and gestures are ignored.
    void pause(bool stopScene = false);
    /// At once, or after a moment for the player to get his finger ready. The time that he stood is dropped.
    void unPause(bool immediately = true);
    /// Freezes only him: clips go on, and gestures work.
    void tutorialPause() { _tutorialPause = true; }
    void tutorialUnPause() { _tutorialPause = false; }

    /// One frame's movement.
    void makeMovment();

    // What the world and the tutorial do to him
    void collectCoin();
    void collectDistanceReward(int points);
    void collectBoost();
    void resetCoins() { _body.coinCount = 0; }
    void boost() { _controls.boost(); }
    void stolper();
    void jumpOnTrampolin();
    void canonShot();
    void gotGlider();
    void jumpDown() { _flight.jump(Flight::Wish::JumpDown); }
    void noJumpDown() { _body.jumpDown = false; }
    void removeJump() { _body.forgetFlight(); }
    void fallingDownHole() { _body.inHole = true; }

    // The three deaths. The first one counts.
    void diedByCollision();
    void diedByFalling();
    /// Caught by the crowd.
    void dieByStumble();
    bool died() const { return _body.died; }
    /// Half a second after the death's clip has ended: the run is over.
    bool diedAnimationDone() const { return _diedAnimationDone; }

    // Counters
    /// Whole metres.
    int distanceCount() const;
    /// Units; -1 until the run starts.
    double walked() const { return _walkedPixels; }
    int coinCount() const { return _body.coinCount; }
    int stuntCount() const { return _body.stuntCount; }
    int canonCount() const { return _body.canonCount; }
    int boostCount() const { return _body.boostCount; }
    bool boostFull() const;

    // How he is doing
    RunnerAnimation& runnerAnimation() { return _body.sprite; }
    const RunnerAnimation& runnerAnimation() const { return _body.sprite; }
    /// In a boost or shot from a cannon.
    bool boosting() const { return _body.boost || _body.canonFlight; }
    bool inCanonFlight() const { return _body.canonFlight; }
    void setCanonFlight(bool flying) { _body.canonFlight = flying; }
    bool gliderCollected() const { return _body.gliding; }
    bool fallDownHole() const { return _body.inHole; }
    double jumpSpeed() const { return _body.jumpSpeed; }
    void setJumpSpeed(double speed) { _body.jumpSpeed = speed; }
    /// His base speed in units a second, and the last frame's shift and seconds.
    int actRunSpeed() const;
    int lastPixelSet() const { return _pixelSet; }
    double lastUsedDeltaTime() const { return _flight.frameTime(); }

    /// A half-transparent ghost at twice the speed, whom nothing stops.
    bool spectator() const { return _spectator; }
    void setSpectator(bool spectator);

private:
    /// Makes whole units of a shift, and carries the fraction to the next so that no distance is lost.
    class WholeUnits final {
    public:
        int take(double units);

    private:
        double _carry = 0;
    };

    void onEnterFrame();
    double effectiveSpeed() const;
    void onClipEnded();
    void die(std::string_view clip);
    void resume();

    RunServices& _services;
    Stage& _scene;
    MapManager& _map;
    RunnerBody _body;
    Flight _flight;
    RunnerControls _controls;
    GameTimer _gameTimer;

    double _runSpeed = 0;
    double _walkedPixels = -1;
    int _pixelSet = 0;
    WholeUnits _shift;
    WholeUnits _baseShift;

    bool _running = false;
    bool _readyForStart = false;
    bool _pause = false;
    bool _stoppedScene = false;
    bool _tutorialPause = false;
    bool _diedAnimationDone = false;
    bool _spectator = false;

    Handle _frames;
    Handle _clipEnds;
    Handle _deathTimer;
    Handle _resumeTimer;
};

} // namespace brisvale
