/*
 * Gives a mixer voice its samples in one of two ways. `SampledPlayback` points a chunk at shared
 * decoded samples and lets SDL_mixer count the repeats. `StreamedPlayback` loops silence on the
 * voice, while `feed` and `fill` decode over it on the mixer's thread and count the repeats
 * themselves. The streamed end therefore comes from `_ended`, which the two threads share, and not
 * from the voice, which would loop on.
 */
#include "platform/sdl/Playback.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <exception>

namespace brisvale {

bool SampledPlayback::start(int voice) {
    constexpr std::size_t BYTES_PER_FRAME = OggFile::CHANNELS * sizeof(std::int16_t);
    if (!*_samples) {
        return false;
    }
    std::vector<std::uint8_t>& samples = **_samples;
    if (samples.empty()) {
        return true;
    }
    // Cut in whole frames, then turned into bytes, so that the channels stay in step. At 44100
    // frames a second, 500 ms are 22050 frames, or 88200 bytes with two channels. A start past the
    // end leaves no bytes.
    const auto skippedFrames = static_cast<std::size_t>(std::max(toInt(_startMs * OggFile::SAMPLE_RATE / 1000), 0));
    const std::size_t skipped = std::min(skippedFrames * BYTES_PER_FRAME, samples.size());
    // The chunk owns nothing: `_samples` keeps the bytes alive, and each repeat begins at the same
    // offset.
    _chunk = {0, samples.data() + skipped, static_cast<Uint32>(samples.size() - skipped), MIX_MAX_VOLUME};
    Mix_PlayChannel(voice, &_chunk, _repeats);
    return true;
}

bool SampledPlayback::ended(int voice) {
    return Mix_Playing(voice) == 0;
}

StreamedPlayback::StreamedPlayback(std::unique_ptr<OggFile> file, double startMs, int repeats)
    : _file(std::move(file)), _startMs(startMs), _repeats(repeats) {
    _file->seek(_startMs);
}

bool StreamedPlayback::start(int voice) {
    // Halting the voice takes the effect off again.
    if (Mix_PlayChannel(voice, &_chunk, FOREVER) < 0 || Mix_RegisterEffect(voice, feed, nullptr, this) == 0) {
        // Still true below: false would mean "not ready yet" and bring another start. The next
        // `ended` closes the voice instead.
        _ended = true;
    }
    return true;
}

bool StreamedPlayback::ended(int /*voice*/) {
    const bool over = _ended;
    if (over && !_failure.empty()) {
        log::warning("{}; it stops", std::exchange(_failure, {}));
    }
    return over;
}

// An exception must not pass through the C code that calls this, so it becomes `_failure`.
void StreamedPlayback::feed(int /*voice*/, void* samples, int length, void* playback) {
    StreamedPlayback& self = *static_cast<StreamedPlayback*>(playback);
    try {
        self.fill({static_cast<std::uint8_t*>(samples), static_cast<std::size_t>(length)});
    } catch (const std::exception& error) {
        self._failure = error.what();
        self._ended = true;
    }
}

// What is left of the buffer at the end stays silent. `rewound` stops the loop when a rewind
// yields no samples, which would otherwise spin forever on the mixer's thread. With `_repeats` at
// 1, the first end makes it 0 and rewinds, and the second ends the sound.
void StreamedPlayback::fill(std::span<std::uint8_t> samples) {
    for (bool rewound = false; !_ended && !samples.empty();) {
        const std::size_t length = _file->read(samples);
        samples = samples.subspan(length);
        if (length > 0) {
            rewound = false;
        } else if (_repeats == 0 || rewound) {
            _ended = true;
        } else {
            _repeats -= _repeats == FOREVER ? 0 : 1;
            _file->seek(_startMs);
            rewound = true;
        }
    }
}

} // namespace brisvale
