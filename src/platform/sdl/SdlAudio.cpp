/*
 * Plays sounds on a fixed set of mixer voices. `load` caches a `LoadedSound` for each id, whose
 * `play` makes a `Channel` and hands it to the `Mixer`. Nothing sounds at that point: the
 * scheduler's poll runs `update`, which starts waiting channels and reports those that have ended.
 * Short sounds are decoded in the background into samples shared by their playbacks, and long ones
 * get a decoder for each playing.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/Playback.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

constexpr int VOICES = 48;
// The mixer asks for this much at a time. At 44100 frames a second that is about 23 ms, within
// which streamed sounds must be decoded.
constexpr int BUFFER_FRAMES = 1024;
/// Longer sounds are decoded as they play.
constexpr double MAX_SAMPLED_SECONDS = 5;

std::unique_ptr<SdlSubsystem> openOutput(const char* driver) {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO, "no sound", SDL_HINT_AUDIODRIVER, driver);
    // The 0 allows no change of format, so SDL converts for the device and the decoded samples can
    // go to the mixer as they are. If opening fails, `audio` shuts the subsystem down again, which
    // frees the way for another driver.
    if (Mix_OpenAudioDevice(OggFile::SAMPLE_RATE, AUDIO_S16SYS, OggFile::CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        throw Error("no sound: {}", SDL_GetError());
    }
    return audio;
}

} // namespace

// One playing of a sound. It waits while `_playback` is set and `_voice` is -1, sounds once
// `_voice` is a real voice, and is over for good when `_playback` is null.
class SdlAudio::Channel final : public SoundChannel {
public:
    explicit Channel(std::unique_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool playing() const override { return _playback != nullptr; }
    Handle onEnded(std::function<void()> callback) override { return _ended.connect(std::move(callback)); }

    void stop() override {
        // Halted before the playback goes, since the mixer still reads its chunk and may call its
        // effect. `_ended` is not emitted: a sound stopped by its owner gives no notice.
        if (sounding()) {
            Mix_HaltChannel(_voice);
        }
        _playback.reset();
    }

    void setVolume(double volume) override {
        // 0.5 becomes 64 of SDL_mixer's 128. A channel that still waits just remembers it.
        _volume = toInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
        if (sounding()) {
            Mix_Volume(_voice, _volume);
        }
    }

    /// Starts on that voice once the samples are there, and reports the end.
    void update(int voice) {
        if (playing() && !sounding()) {
            // Set first, as the voice still has the volume of the sound before. If `start` returns
            // false, `_voice` stays -1 and the next update tries again.
            Mix_Volume(voice, _volume);
            _voice = _playback->start(voice) ? voice : -1;
        } else if (sounding() && _playback->ended(_voice)) {
            // Stopped before the notice, so that a callback finds `playing()` false and the voice
            // free. A streamed sound needs the halt in any case, as its voice loops silence.
            stop();
            _ended.emit();
        }
    }

private:
    bool sounding() const { return playing() && _voice >= 0; }

    std::unique_ptr<Playback> _playback;
    int _voice = -1;
    int _volume = MIX_MAX_VOLUME;
    Signal<> _ended;
};

/// The open device, and the channel on each of its voices.
class SdlAudio::Mixer final {
public:
    Mixer() {
        try {
            _output = openOutput(nullptr);
        } catch (const Error& error) {
            log::warning("{}", error.what());
            // The dummy driver takes the sound and discards it, so playings still advance and end.
            // If this fails too, the error leaves the constructor.
            _output = openOutput("dummy");
        }
        Mix_AllocateChannels(VOICES);
    }

    ~Mixer() {
        // Owners may hold channels for longer than the mixer. Once stopped, these make no more
        // calls to the closed device. `_output` goes after this body, so the subsystem outlasts
        // `Mix_CloseAudio`.
        for (const auto& channel : _voices) {
            if (channel) {
                channel->stop();
            }
        }
        Mix_CloseAudio();
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// With every voice taken, the sound is dropped.
    void add(const std::shared_ptr<Channel>& channel) {
        // A channel that waits for its samples counts as playing and keeps its voice. The slot's
        // index is the voice's number.
        const auto free = std::ranges::find_if(_voices, [](const auto& each) { return !each || !each->playing(); });
        if (free != _voices.end()) {
            *free = channel;
        } else {
            channel->stop();
        }
    }

    void update() {
        for (std::size_t voice = 0; voice < _voices.size(); ++voice) {
            // A copy, since the end notice may start another sound on this voice.
            if (const std::shared_ptr<Channel> channel = _voices[voice]) {
                channel->update(static_cast<int>(voice));
            }
        }
    }

private:
    std::unique_ptr<SdlSubsystem> _output;
    std::array<std::shared_ptr<Channel>, VOICES> _voices;
};

// Makes a new playback for each `play`. The mixer is held weakly, so a sound that outlives the
// output does not keep the device open; its channels are then over from the start.
class SdlAudio::LoadedSound final : public Sound {
public:
    using MakePlayback = std::function<std::unique_ptr<Playback>(double startMs, int repeats)>;

    LoadedSound(std::weak_ptr<Mixer> mixer, MakePlayback makePlayback)
        : _mixer(std::move(mixer)), _makePlayback(std::move(makePlayback)) {}

    std::shared_ptr<SoundChannel> play(double startMs, std::int32_t loops) override {
        // It starts at the next update, by when its owner has set its volume.
        auto channel = std::make_shared<Channel>(playback(startMs, loops));
        if (const auto mixer = _mixer.lock()) {
            mixer->add(channel);
        } else {
            channel->stop();
        }
        return channel;
    }

private:
    /// None for a damaged sound, which never sounds.
    std::unique_ptr<Playback> playback(double startMs, std::int32_t loops) const {
        try {
            // `loops` counts all passes and `repeats` those after the first: 3 becomes 2, while 1,
            // 0 and other negative numbers than `ENDLESS` become 0.
            return _makePlayback(startMs, loops == ENDLESS ? Playback::FOREVER : std::max(loops, 1) - 1);
        } catch (const Error& error) {
            log::warning("{}; it stays silent", error.what());
            return nullptr;
        }
    }

    std::weak_ptr<Mixer> _mixer;
    MakePlayback _makePlayback;
};

SdlAudio::SdlAudio(Scheduler& scheduler, const Files& files)
    : _scheduler(scheduler), _files(files), _mixer(std::make_shared<Mixer>()) {
    // `_work` is the last member and so is destroyed first, before the mixer that the callback
    // uses.
    _work += _scheduler.onPoll([this] { update(); });
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::update() {
    _mixer->update();
}

std::shared_ptr<Sound> SdlAudio::load(std::string_view id) {
    if (const auto known = _sounds.find(id); known != _sounds.end()) {
        return known->second;
    }
    // If loading throws, nothing is cached, and the next call tries the file again.
    return _sounds.emplace(id, loadFile(fmt::format("sounds/{}.ogg", id))).first->second;
}

Handle SdlAudio::check(std::string_view id, std::function<void()> checked) {
    const std::string path = fmt::format("sounds/{}.ogg", id);
    // Read on the calling thread; the background job shares the bytes and does not touch this
    // object.
    const auto bytes = std::make_shared<const std::string>(_files.read(path));
    return _scheduler.inBackground([bytes, path] { OggFile::check(bytes, path); }, std::move(checked));
}

std::shared_ptr<Sound> SdlAudio::loadFile(const std::string& path) {
    const auto bytes = std::make_shared<const std::string>(_files.read(path));
    const auto file = std::make_shared<OggFile>(bytes, path);
    if (file->seconds() > MAX_SAMPLED_SECONDS) {
        return std::make_shared<LoadedSound>(_mixer, [bytes, path](double startMs, int repeats) {
            // Every playing gets its own decoder, with its own position, over the same bytes.
            return std::make_unique<StreamedPlayback>(std::make_unique<OggFile>(bytes, path), startMs, repeats);
        });
    }
    const auto decoded = std::make_shared<SampledPlayback::Samples>();
    const auto failure = std::make_shared<std::string>();
    // Kept apart from `decoded`, which the background job writes while playbacks may already be
    // looking here. It is filled in one step after that job, and until then
    // `SampledPlayback::start` returns false.
    const auto samples = std::make_shared<SampledPlayback::Samples>();
    _work += _scheduler.inBackground(
        [file, decoded, failure] {
            try {
                *decoded = file->readAll();
            } catch (const Error& error) {
                *failure = error.what();
            }
        },
        [decoded, failure, samples] {
            if (!failure->empty()) {
                log::warning("{}; it stays silent", *failure);
            }
            // Without samples, every playing of it ends at once.
            *samples = std::move(*decoded).value_or(std::vector<std::uint8_t>());
        });
    return std::make_shared<LoadedSound>(_mixer, [samples](double startMs, int repeats) {
        return std::make_unique<SampledPlayback>(samples, startMs, repeats);
    });
}

} // namespace brisvale
