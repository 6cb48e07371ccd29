#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/Node.h"

namespace brisvale {

/// The root of one of the display's two trees. Its size in units is stretched over its viewport.
class Stage final : public Node {
public:
    Stage(int pixelsWide, int pixelsHigh);

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);
    /// In screen pixels; the whole screen at first.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    /// Screen pixels to the unit.
    double contentScaleFactor() const { return _viewport.width / _stageWidth; }
    Point toScreen(Point global) const;
    Point fromScreen(Point pixel) const;

    /// A stopped stage is still drawn, but has no frame events, no animation and no touches. The time that it stood is
    /// not made up for.
    bool started() const { return _started; }
    void start() { _started = true; }
    void stop() { _started = false; }

    /// The stage's frame event, with the seconds since the last. It comes before the animation clock advances.
    Handle onFrame(std::function<void(double)> callback) { return _frame.connect(std::move(callback)); }
    AnimationClock& animationClock() { return _animationClock; }

    void advance(double seconds);

private:
    int _stageWidth;
    int _stageHeight;
    Rect _viewport;
    bool _started = true;
    Signal<double> _frame;
    AnimationClock _animationClock;
};

} // namespace brisvale
