#include "platform/sdl/SdlAudio.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/OggFile.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

constexpr int VOICES = 48;
constexpr int BUFFER_FRAMES = 1024;
constexpr std::size_t BYTES_PER_FRAME = OggFile::CHANNELS * sizeof(std::int16_t);

/// None until the sound is decoded.
using Samples = std::optional<std::vector<std::uint8_t>>;

std::unique_ptr<SdlSubsystem> openOutput(const char* driver) {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO, "no sound", SDL_HINT_AUDIODRIVER, driver);
    if (Mix_OpenAudioDevice(OggFile::SAMPLE_RATE, AUDIO_S16SYS, OggFile::CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        throw Error("no sound: {}", SDL_GetError());
    }
    return audio;
}

} // namespace

class SdlAudio::Channel final : public SoundChannel {
public:
    Channel(std::shared_ptr<Samples> samples, double startMs, std::int32_t loops)
        : _samples(std::move(samples)), _startMs(startMs), _loops(loops) {}

    bool playing() const override { return _playing; }
    Handle onEnded(std::function<void()> callback) override { return _ended.connect(std::move(callback)); }

    void stop() override {
        if (sounding()) {
            Mix_HaltChannel(_voice);
        }
        _playing = false;
    }

    void setVolume(double volume) override {
        _volume = toInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
        if (sounding()) {
            Mix_Volume(_voice, _volume);
        }
    }

    /// Starts on that voice once the samples are there, and reports the end.
    void update(int voice) {
        if (_playing && _voice < 0 && *_samples) {
            start(voice, **_samples);
        } else if (sounding() && Mix_Playing(_voice) == 0) {
            _playing = false;
            _ended.emit();
        }
    }

private:
    bool sounding() const { return _playing && _voice >= 0; }

    void start(int voice, std::vector<std::uint8_t>& samples) {
        const auto skippedFrames = static_cast<std::size_t>(std::max(toInt(_startMs * OggFile::SAMPLE_RATE / 1000), 0));
        const std::size_t skipped = std::min(skippedFrames * BYTES_PER_FRAME, samples.size());
        _chunk = {0, samples.data() + skipped, static_cast<Uint32>(samples.size() - skipped), MIX_MAX_VOLUME};
        _voice = voice;
        Mix_Volume(_voice, _volume);
        Mix_PlayChannel(_voice, &_chunk, _loops == Sound::ENDLESS ? -1 : std::max(_loops, 1) - 1);
    }

    std::shared_ptr<Samples> _samples;
    double _startMs;
    std::int32_t _loops;
    Mix_Chunk _chunk{};
    int _voice = -1;
    int _volume = MIX_MAX_VOLUME;
    bool _playing = true;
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
            _output = openOutput("dummy");
        }
        Mix_AllocateChannels(VOICES);
    }

    ~Mixer() {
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

class SdlAudio::DecodedSound final : public Sound {
public:
    DecodedSound(std::weak_ptr<Mixer> mixer, std::shared_ptr<Samples> samples)
        : _mixer(std::move(mixer)), _samples(std::move(samples)) {}

    std::shared_ptr<SoundChannel> play(double startMs, std::int32_t loops) override {
        // It starts at the next update, by when its owner has set its volume.
        auto channel = std::make_shared<Channel>(_samples, startMs, loops);
        if (const auto mixer = _mixer.lock()) {
            mixer->add(channel);
        } else {
            channel->stop();
        }
        return channel;
    }

private:
    std::weak_ptr<Mixer> _mixer;
    std::shared_ptr<Samples> _samples;
};

SdlAudio::SdlAudio(Scheduler& scheduler, const Files& files)
    : _scheduler(scheduler), _files(files), _mixer(std::make_shared<Mixer>()) {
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
    const std::string path = fmt::format("sounds/{}.ogg", id);
    const auto file = std::make_shared<OggFile>(_files.read(path), path);
    const auto decoded = std::make_shared<Samples>();
    const auto samples = std::make_shared<Samples>();
    _work += _scheduler.inBackground([file, decoded] { *decoded = file->decode(); },
                                     [decoded, samples] { *samples = std::move(*decoded); });
    return _sounds.emplace(id, std::make_shared<DecodedSound>(_mixer, samples)).first->second;
}

} // namespace brisvale
