#pragma once

#include "platform/sdl/OggFile.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <optional>

namespace brisvale {

/// What feeds one of the mixer's voices with one playing of a sound. The voice must be silent before it goes.
class Playback {
public:
    /// As SDL_mixer counts: the passes after the first.
    static constexpr int FOREVER = -1;

    virtual ~Playback() = default;

    /// False while there is nothing to play yet.
    virtual bool start(int voice) = 0;
    virtual bool ended(int voice) = 0;
};

/// Plays a short sound from samples that all its playbacks share.
class SampledPlayback final : public Playback {
public:
    /// None until the sound is decoded.
    using Samples = std::optional<std::vector<std::uint8_t>>;

    SampledPlayback(std::shared_ptr<Samples> samples, double startMs, int repeats)
        : _samples(std::move(samples)), _startMs(startMs), _repeats(repeats) {}

    bool start(int voice) override;
    bool ended(int voice) override;

private:
    std::shared_ptr<Samples> _samples;
    double _startMs;
    int _repeats;
    Mix_Chunk _chunk{};
};

/// Decodes a long sound as it plays, on the mixer's thread: a minute of samples would take 10 MB. The voice loops a
/// moment of silence, which an effect overwrites.
class StreamedPlayback final : public Playback {
public:
    StreamedPlayback(std::unique_ptr<OggFile> file, double startMs, int repeats);

    bool start(int voice) override;
    /// A sound that has turned out to be damaged ends there, with a warning.
    bool ended(int voice) override;

private:
    static void feed(int voice, void* samples, int length, void* playback);
    void fill(std::span<std::uint8_t> samples);

    std::unique_ptr<OggFile> _file;
    double _startMs;
    int _repeats;
    std::array<std::uint8_t, 4096> _silence{};
    Mix_Chunk _chunk{0, _silence.data(), static_cast<Uint32>(_silence.size()), MIX_MAX_VOLUME};
    /// What was wrong with the sound. Written before `_ended` is set, and read only after.
    std::string _failure;
    std::atomic<bool> _ended = false;
};

} // namespace brisvale
