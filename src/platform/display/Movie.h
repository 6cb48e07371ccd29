#pragma once

#include "platform/display/Node.h"

namespace brisvale {

class AnimationClock;
struct MovieData;

/// A looping keyframe animation of cut-out parts, from a `MovieLibrary`. Its bounds are constant.
class Movie final : public Node {
public:
    explicit Movie(std::shared_ptr<const MovieData> data);

    /// Puts the movie on the scene's animation clock, or on another.
    void play();
    void play(AnimationClock& clock);
    void pause() { _playing.cancel(); }
    void advance(double seconds);

protected:
    void paint(Painter& painter) const override;
    Rect contentBounds() const override;

private:
    std::shared_ptr<const MovieData> _data;
    double _time = 0;
    Handle _playing;
};

} // namespace brisvale
