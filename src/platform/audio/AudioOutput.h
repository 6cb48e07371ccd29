#pragma once

#include "platform/core/Handle.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace brisvale {

/// One playback of a sound. It plays on when nobody holds it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual bool playing() const = 0;
    /// A stopped channel never reports its end.
    virtual void stop() = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    /// Called between frames, when the last loop has played to its end.
    virtual Handle onEnded(std::function<void()> callback) = 0;
};

/// A sound that is ready to play, any number of times at once.
class Sound {
public:
    static constexpr std::int32_t ENDLESS = std::numeric_limits<std::int32_t>::max();

    virtual ~Sound() = default;

    /// Plays `loops` times in all, and at least once. Never null.
    virtual std::shared_ptr<SoundChannel> play(double startMs, std::int32_t loops) = 0;
};

/// The device's loudspeaker.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The sound in "sounds/<id>.ogg". Throws an `Error` that names a file that is missing or damaged.
    virtual std::shared_ptr<Sound> load(std::string_view id) = 0;
    /// Reads and decodes all of that sound away from the frame loop, and calls `checked` in a later tick, so that a
    /// file that is missing or damaged is found before it is needed. Its `Error`, which names the file, is thrown from
    /// here or from that tick.
    virtual Handle check(std::string_view id, std::function<void()> checked) = 0;
    /// Asks to mix with other programs' sound instead of silencing it.
    virtual void setAmbient(bool ambient) = 0;
};

} // namespace brisvale
