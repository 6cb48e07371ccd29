/*
 * Rasterises a symbol's frames and steps through the bitmaps on the scheduler's frame events.
 * init() and copyFromTemplate() both end in begin(), which builds the picture and shows the first
 * step. playFrameRange() subscribes step(), which finds how far to move, runs the callbacks of the
 * frames it passes and shows the last of them. Steps count from 0 inside and frames from 1
 * outside, hence the many corrections by one.
 */
#include "kit/BlittedAnimation.h"

#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

namespace brisvale {
namespace {

int clockMs() {
    return toInt(Platform::inst().scheduler.now());
}

} // namespace

void BlittedAnimation::init(const VectorSymbol& source, std::optional<Rect> region, bool timeBased, double factor) {
    const Rect area = region.value_or(Rect{0, 0, source.width(), source.height()});
    if (toInt(area.width / factor) < 1 || toInt(area.height / factor) < 1) {
        throw Error("a region of {} by {} cannot be rasterised at 1/{} of its size", area.width, area.height, factor);
    }
    _sourceRect = area;
    _factor = factor;
    _timeBased = timeBased;
    // A new object, since copies may still be playing the old one.
    _frames = std::make_shared<Frames>();
    for (const VectorSymbol::Frame& frame : source.frames()) {
        // The size before the push is the index of the frame to draw. After it, frameCounts() is
        // that frame's number, so a label on the first frame is filed under 1.
        _frames->steps.push_back(source.draw(_frames->steps.size(), area, factor));
        if (!frame.label.empty()) {
            addFrameLabel(frameCounts(), frame.label);
            log::debug("adding framelabel {} in frame {}", frame.label, frameCounts());
        }
    }
    begin();
}

void BlittedAnimation::copyFromTemplate(const BlittedAnimation& model) {
    _sourceRect = model._sourceRect;
    _factor = model._factor;
    _timeBased = model._timeBased;
    // Shared and not copied, so a label added later to either animation shows up in both.
    _frames = model._frames;
    _callbacks = model._callbacks;
    begin();
}

void BlittedAnimation::begin() {
    removeChildren();
    _picture = add<Image>();
    _picture->setPosition(_sourceRect.x, _sourceRect.y);
    // Enlarges the reduced bitmap back to the symbol's size: at a factor of 2 it has half the
    // width and is shown at twice its scale.
    _picture->setScale(_factor);
    _currentAnimationStep = 0;
    _stopFrame = NONE;
    _lastFrameTime = clockMs();
    step();
}

void BlittedAnimation::playFrameRange(int start, int stop) {
    // While already playing, a further call changes only the position and the stop frame, so
    // step() is not subscribed twice.
    if (!_playing.active()) {
        _playing = Platform::inst().scheduler.onFrame([this] { step(); });
    }
    if (start >= 1) {
        _currentAnimationStep = start - 1;
    }
    _stopFrame = stop;
    // Forgets the time spent stopped, which step() would otherwise make up for by skipping frames.
    _lastLeftover = 0;
    _lastFrameTime = clockMs();
}

void BlittedAnimation::stopAtFrame(int frame) {
    _playing.cancel();
    // NONE fails this test, so a plain stop() leaves the picture as it is.
    if (frame >= 1 && frame <= frameCounts()) {
        show(frame - 1);
    }
    _stopFrame = NONE;
}

void BlittedAnimation::showFrame(std::string_view label) {
    if (const auto named = frameLabels().find(label); named != frameLabels().end()) {
        stopAtFrame(named->second);
    }
}

void BlittedAnimation::playFromFrame(std::string_view label) {
    if (const auto named = frameLabels().find(label); named != frameLabels().end()) {
        playFrameRange(named->second);
    }
}

std::string BlittedAnimation::currentFrameLabel() const {
    for (const std::string& label : availableLabels()) {
        const auto named = frameLabels().find(label);
        // The position equals the number of the frame shown last, so it compares directly with a
        // label's frame. Of two labels on one frame, the one added first is returned.
        if (named != frameLabels().end() && named->second == _currentAnimationStep) {
            return label;
        }
    }
    return {};
}

void BlittedAnimation::addCallBack(int frame, std::function<void(BlittedAnimation&)> callback) {
    _callbacks.push_back({frame, std::move(callback)});
}

void BlittedAnimation::addFrameLabel(int frame, const std::string& label) {
    _frames->labels[label] = frame;
    _frames->availableLabels.push_back(label);
}

void BlittedAnimation::onAddedToStage() {
    _timeDistance = toInt(Scheduler::FRAME_MS);
}

void BlittedAnimation::step() {
    if (frameCounts() == 0) {
        return;
    }
    const int first = _currentAnimationStep;
    const int target = first + (_timeBased ? stepsToSkip() : 0);
    // The steps are not wrapped here, so frames met only after the wrap neither call back nor stop.
    for (int passed = first; passed <= target; ++passed) {
        runCallbacks(passed);
        if (_timeBased && _stopFrame == passed + 1) {
            _currentAnimationStep = passed + 1;
            stop();
            return;
        }
    }
    // Wraps for looping: with 10 frames, a target of 11 shows step 1 and leaves the position at 2.
    show(target % frameCounts());
    _currentAnimationStep = _shownStep + 1;
}

int BlittedAnimation::stepsToSkip() {
    const int now = clockMs();
    // Stores the new time even if the interval is still 0, so that no long gap builds up before
    // the stage is reached. The subtraction allows for the clock wrapping round.
    const int elapsed = wrappingSubtract(now, std::exchange(_lastFrameTime, now));
    if (_timeDistance == 0) {
        return 0;
    }
    // With an interval of 40, a gap of 130 ms leaves an excess of 90: 2 frames are skipped and 10
    // ms carried over. A gap of 20 gives -20, and as % keeps the sign, the early frame is set
    // against the next gap.
    const int excess = elapsed + _lastLeftover - _timeDistance;
    const int skipped = excess > 0 ? excess / _timeDistance : 0;
    _lastLeftover = excess % _timeDistance;
    if (_debugMode && skipped > 0) {
        log::debug("skipping {} frames", skipped);
    }
    return skipped;
}

// The count is taken once, so a callback added during this pass is not run in it.
void BlittedAnimation::runCallbacks(int stepIndex) {
    // By index and by copy, as a callback may add another.
    for (std::size_t i = 0, count = _callbacks.size(); i < count; ++i) {
        if (_callbacks[i].frame == stepIndex + 1) {
            const auto callback = _callbacks[i].callback;
            callback(*this);
        }
    }
}

void BlittedAnimation::show(int stepIndex) {
    // Creates an empty slot on first use. The texture is then made once and serves every animation
    // that shares these frames.
    TexturePtr& texture = _frames->textures[stepIndex];
    if (!texture) {
        texture = Texture::fromBitmap(_frames->steps[stepIndex]);
    }
    _picture->setTexture(texture);
    _shownStep = stepIndex;
}

} // namespace brisvale
