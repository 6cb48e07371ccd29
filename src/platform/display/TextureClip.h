#pragma once

#include "platform/display/Image.h"

namespace brisvale {

class AnimationClock;

/// Shows a sequence of textures, one after the other. It stands still until it is played, and loops unless told not to.
class TextureClip final : public Image {
public:
    /// The last frame has been shown for its full time: once, or at the end of each pass of a loop.
    static constexpr EventType<> COMPLETE{"complete"};

    /// Throws an `Error` when there are no frames.
    TextureClip(TextureVector frames, double framesPerSecond);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// Counted from 0; held within the clip.
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    /// A clip that does not loop has reached its end. Setting a frame undoes it.
    bool complete() const { return _complete; }

    /// Puts the clip on the scene's animation clock, or on another, to go on from the frame shown.
    void play();
    void play(AnimationClock& clock);
    /// Takes it off the clock, so that it announces nothing.
    void pause() { _playing.cancel(); }
    /// `pause`, and back to the first frame.
    void stop();
    bool playing() const { return _playing.active(); }

    void advance(double seconds);

private:
    TextureVector _frames;
    double _framesPerSecond;
    /// In frames.
    double _position = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _complete = false;
    Handle _playing;
};

} // namespace brisvale
