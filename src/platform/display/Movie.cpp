/*
 * Plays keyframed layers from a single time in seconds. A clock drives `advance`, which wraps that
 * time at the movie's length, and `paint` turns it into a frame number and asks `poseAt` for the
 * pose of each layer. The data is shared and only read, while the time belongs to each movie.
 */
#include "platform/display/Movie.h"

#include "platform/display/Painter.h"
#include "platform/display/atlas/MovieData.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

namespace {

using Keyframe = MovieData::Keyframe;

// The keys must be sorted by frame and not empty. Before the first or after the last, the
// neighbour comes from the other end, shifted by one loop: with keys at 10 and 40 of 50 frames,
// frame 5 lies between -10 and 10, a share of 0.75.
Keyframe poseAt(const std::vector<Keyframe>& keyframes, double frame, double frames) {
    const auto after = std::ranges::upper_bound(keyframes, frame, {}, &Keyframe::frame);
    const bool beforeFirst = after == keyframes.begin();
    const bool afterLast = after == keyframes.end();
    const Keyframe& from = beforeFirst ? keyframes.back() : *std::prev(after);
    const Keyframe& to = afterLast ? keyframes.front() : *after;
    const double start = beforeFirst ? from.frame - frames : from.frame;
    const double end = afterLast ? to.frame + frames : to.frame;
    if (from.hold || end <= start) {
        return from;
    }
    const auto mix = [share = (frame - start) / (end - start)](double a, double b) { return a + (b - a) * share; };
    const Matrix& m = from.matrix;
    const Matrix& n = to.matrix;
    return {frame,
            {mix(m.a, n.a), mix(m.b, n.b), mix(m.c, n.c), mix(m.d, n.d), mix(m.tx, n.tx), mix(m.ty, n.ty)},
            mix(from.alpha, to.alpha)};
}

} // namespace

Movie::Movie(std::shared_ptr<const MovieData> data) : _data(std::move(data)) {}

void Movie::play() {
    play(Display::inst().scene().animationClock());
}

void Movie::play(AnimationClock& clock) {
    _playing = clock.add([this](double seconds) { advance(seconds); });
}

void Movie::advance(double seconds) {
    // With 48 frames at 24 a second, 1.9 plus 0.3 seconds wraps to 0.2.
    _time = std::fmod(_time + seconds, _data->frames / _data->frameRate);
}

void Movie::paint(Painter& painter) const {
    for (const MovieData::Layer& layer : _data->layers) {
        const Keyframe pose = poseAt(layer.keyframes, _time * _data->frameRate, _data->frames);
        // Ends with each round, so that one layer's pose does not carry over to the next.
        const Painter::Scope scope(painter);
        painter.transform(pose.matrix);
        painter.fade(pose.alpha);
        painter.drawTexture(*layer.texture);
    }
}

Rect Movie::contentBounds() const {
    return _data->bounds;
}

} // namespace brisvale
