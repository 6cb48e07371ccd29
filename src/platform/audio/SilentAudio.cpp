/*
 * Replaces playback with bookkeeping: each sound id gets one record, made on its first `load`,
 * with a count of its starts and its newest channel. Playing makes a fresh channel that takes the
 * place of the one before, and the queries and `finish` look only at that newest one. `check`
 * leaves these records alone; it reads the file and hands the decoding to the scheduler.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"

#include <algorithm>

namespace brisvale {

class SilentAudio::Channel final : public SoundChannel {
public:
    explicit Channel(bool endless) : _endless(endless) {}

    bool playing() const override { return _playing; }
    void stop() override { _playing = false; }
    void setVolume(double /*volume*/) override {}
    Handle onEnded(std::function<void()> callback) override { return _ended.connect(std::move(callback)); }

    bool endless() const { return _endless; }

    void finish() {
        // The flag falls before the listeners run, so they find the channel ended. A second call,
        // or one after `stop`, emits nothing.
        if (std::exchange(_playing, false)) {
            _ended.emit();
        }
    }

private:
    bool _endless;
    bool _playing = true;
    Signal<> _ended;
};

class SilentAudio::SilentSound final : public Sound {
public:
    std::string id;
    int timesPlayed = 0;
    std::shared_ptr<Channel> latest;

    std::shared_ptr<SoundChannel> play(double /*startMs*/, std::int32_t loops) override {
        ++timesPlayed;
        // The channel before this one is not stopped; `finish` merely no longer reaches it.
        latest = std::make_shared<Channel>(loops == ENDLESS);
        return latest;
    }
};

std::shared_ptr<Sound> SilentAudio::load(std::string_view id) {
    if (auto sound = find(id)) {
        return sound;
    }
    if (const std::string path = fmt::format("sounds/{}.ogg", id); !_files.exists(path)) {
        throw Error("{}: No such file or directory", path);
    }
    _sounds.push_back(std::make_shared<SilentSound>());
    _sounds.back()->id = id;
    return _sounds.back();
}

Handle SilentAudio::check(std::string_view id, std::function<void()> checked) {
    const std::string path = fmt::format("sounds/{}.ogg", id);
    // Reading happens in the call itself, so a file that cannot be read throws from here and not
    // from the job.
    const auto bytes = std::make_shared<const std::string>(_files.read(path));
    return _scheduler.inBackground(
        [decoder = _decoder, bytes, path] {
            if (decoder) {
                decoder(bytes, path);
            }
        },
        std::move(checked));
}

int SilentAudio::timesPlayed(std::string_view id) const {
    const auto sound = find(id);
    return sound ? sound->timesPlayed : 0;
}

bool SilentAudio::playing(std::string_view id) const {
    const auto sound = find(id);
    return sound && sound->latest && sound->latest->playing();
}

bool SilentAudio::looping(std::string_view id) const {
    // `playing` must come first: it proves that there are a sound and a channel to dereference.
    return playing(id) && find(id)->latest->endless();
}

void SilentAudio::finish(std::string_view id) {
    if (playing(id)) {
        // A listener may play the sound again and so replace `latest`; this copy keeps the ending
        // channel alive until its `finish` has returned.
        const std::shared_ptr<Channel> channel = find(id)->latest;
        channel->finish();
    }
}

std::shared_ptr<SilentAudio::SilentSound> SilentAudio::find(std::string_view id) const {
    const auto sound = std::ranges::find_if(_sounds, [id](const auto& each) { return each->id == id; });
    return sound != _sounds.end() ? *sound : nullptr;
}

} // namespace brisvale
