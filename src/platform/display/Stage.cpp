/*
 * Maps between stage units and screen pixels through the viewport, and passes time on to the
 * tree's listeners and animations. `toScreen` and `fromScreen` undo each other, while `advance`
 * emits the frame event before it moves the animation clock.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace brisvale {

Stage::Stage(int pixelsWide, int pixelsHigh)
    : _stageWidth(pixelsWide),
      _stageHeight(pixelsHigh),
      _viewport{0, 0, static_cast<double>(pixelsWide), static_cast<double>(pixelsHigh)} {
    _stage = this;
    _announced = true;
}

void Stage::setStageSize(int width, int height) {
    // At least one unit each way, since both sizes are divisors in `toScreen`.
    _stageWidth = std::max(width, 1);
    _stageHeight = std::max(height, 1);
}

Point Stage::toScreen(Point global) const {
    return {_viewport.x + global.x * _viewport.width / _stageWidth,
            _viewport.y + global.y * _viewport.height / _stageHeight};
}

Point Stage::fromScreen(Point pixel) const {
    return {(pixel.x - _viewport.x) * _stageWidth / _viewport.width,
            (pixel.y - _viewport.y) * _stageHeight / _viewport.height};
}

void Stage::advance(double seconds) {
    if (_started) {
        _frame.emit(seconds);
    }
    // The frame event may have stopped the stage.
    if (_started) {
        _animationClock.advance(seconds);
    }
}

} // namespace brisvale
