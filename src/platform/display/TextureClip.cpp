/*
 * Turns elapsed seconds into a position counted in frames, and shows the texture found there.
 * `play` has a clock call `advance` for as long as the handle is held, and `setCurrentFrame` moves
 * the position and clears the completion.
 */
#include "platform/display/TextureClip.h"

#include "platform/core/Error.h"
#include "platform/display/Display.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

namespace {

/// Frame times are sums of fractions, which fall a hair short of the whole frames they add up to.
constexpr double TOLERANCE = 1e-6;

} // namespace

TextureClip::TextureClip(TextureVector frames, double framesPerSecond)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {
    if (_frames.empty()) {
        throw Error("a texture clip needs at least one frame");
    }
    setTexture(_frames.front());
}

void TextureClip::setCurrentFrame(int frame) {
    _currentFrame = std::clamp(frame, 0, numFrames() - 1);
    _position = _currentFrame;
    _complete = false;
    setTexture(_frames[static_cast<std::size_t>(_currentFrame)]);
}

void TextureClip::play() {
    play(Display::inst().scene().animationClock());
}

void TextureClip::play(AnimationClock& clock) {
    _playing = clock.add([this](double seconds) { advance(seconds); });
}

void TextureClip::stop() {
    pause();
    setCurrentFrame(0);
}

void TextureClip::advance(double seconds) {
    const double step = seconds * _framesPerSecond;
    // The clip never runs backwards, and a step that is infinite or not a number leaves it as it
    // was.
    if ((_complete && !_loop) || !std::isfinite(step) || step <= 0) {
        return;
    }
    _position += step;
    const bool ended = _position + TOLERANCE >= numFrames();
    if (ended) {
        // With 4 frames, a loop at 4.5 goes on from 0.5, so no time is lost. Without a loop the
        // position rests at 4, which is held to frame 3 below.
        _position = _loop ? std::fmod(_position + TOLERANCE, numFrames()) - TOLERANCE : numFrames();
    }
    _complete = ended && !_loop;
    _currentFrame = std::min(static_cast<int>(_position + TOLERANCE), numFrames() - 1);
    if (const TexturePtr& frame = _frames[static_cast<std::size_t>(_currentFrame)]; frame != texture()) {
        setTexture(frame);
    }
    // Dispatched after all state is set, so a listener may stop the clip or set a frame without
    // being overwritten.
    if (ended) {
        dispatch(COMPLETE);
    }
}

} // namespace brisvale
