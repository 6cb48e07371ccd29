#pragma once

#include <functional>

namespace brisvale {

class RunnerBody;
struct InputGates;

/// The runner's way up and down: the start of every kind of jump, gravity and the landing. It goes in steps of a
/// thirtieth of a second whatever the frame rate, so a jump is the same on every device.
class Flight final {
public:
    /// What the caller would like. If it cannot start, the flight that is under way goes on instead.
    enum class Wish { None, DoubleJump, JumpDown };

    /// `findGround` is the world's collision query for where he is now: the y of his support, or below 0.
    Flight(RunnerBody& body, const InputGates& gates, std::function<int()> findGround);

    void reset();
    /// The seconds that the current frame stands for.
    void setFrameTime(double seconds) { _frameTime = seconds; }
    double frameTime() const { return _frameTime; }

    /// One frame's vertical movement. With `mayFall`, a runner who has nothing under him starts to.
    void advance(bool mayFall);
    void jump(Wish wish = Wish::None);

private:
    void start(bool jumpDown);
    void takeOff();
    void showStart();
    void runSteps();
    void fallOneStep();
    void land(int ground);
    void rememberHeight();

    RunnerBody& _body;
    const InputGates& _gates;
    std::function<int()> _findGround;
    double _frameTime = 0;
    double _stepsOwed = 0;
    bool _onGround = false;
};

} // namespace brisvale
