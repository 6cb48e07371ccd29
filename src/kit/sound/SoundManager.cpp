/*
 * Plays one piece of music at a time, short sounds and endless loops kept by id, all subject to
 * stored switches and a mute. Music has two layers of state: `_music` is the chosen piece, and the
 * channel, end handler and pause timer belong to its current run. Stopping ends the run but keeps
 * the piece, so switching music on or unmuting can start it again. Sounds that fail to load are
 * remembered and skipped.
 */
#include "kit/sound/SoundManager.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/Storage.h"

namespace brisvale {
namespace {

constexpr std::string_view SETTINGS_STORE = "zb_soundSettings";

void stop(const std::shared_ptr<SoundChannel>& channel) {
    if (channel) {
        channel->stop();
    }
}

} // namespace

SoundManager::SoundManager(Platform& platform) : _platform(platform) {
    // An empty store means nothing was saved yet, so the members keep their defaults.
    if (const Store& store = platform.storage.store(SETTINGS_STORE); !store.empty()) {
        _soundOn = store.get("sound").asBool();
        _musicOn = store.get("music").asBool();
    }
}

SoundManager::~SoundManager() {
    stopMusic();
    stopLoops();
}

// The pause picks the mode: with music on, -1 plays once and then forgets the piece, 0 loops
// without end, and 2000 waits that long after each run. With music off the piece is still loaded
// and kept for `setMusicOn`.
void SoundManager::startMusic(std::string_view id, double pauseMs) {
    removeMusic();
    _loopPause = pauseMs;
    _music = cachedSound(id);
    if (_music && _musicOn && pauseMs < 0) {
        playMusicOnce([this] { removeMusic(); });
    } else {
        playMusic();
    }
}

void SoundManager::playMusic() {
    if (!_music || !_musicOn) {
        return;
    }
    stopMusic();
    if (_loopPause > 0) {
        // The timer goes back through `playMusic`, so the switch is checked again before each run.
        playMusicOnce([this] { _pauseTimer = _platform.scheduler.after(_loopPause, [this] { playMusic(); }); });
    } else {
        _musicChannel = _music->play(0, Sound::ENDLESS);
    }
}

void SoundManager::playMusicOnce(std::function<void()> ended) {
    _musicChannel = _music->play(0, 1);
    _musicEnd = _musicChannel->onEnded(std::move(ended));
}

void SoundManager::stopMusic() {
    stop(_musicChannel);
    // The end handler and the pause timer can each start another run, so both are cancelled along
    // with the channel.
    _musicEnd.cancel();
    _pauseTimer.cancel();
}

void SoundManager::removeMusic() {
    stopMusic();
    _music.reset();
}

void SoundManager::setMusicVolume(double volume) {
    if (_musicChannel) {
        _musicChannel->setVolume(volume);
    }
}

void SoundManager::playSound(std::string_view id) {
    if (!_soundOn || _mute) {
        return;
    }
    if (const std::shared_ptr<Sound> sound = cachedSound(id)) {
        _soundChannel = sound->play(0, 1);
    }
}

void SoundManager::startLoopSound(std::string_view id) {
    std::shared_ptr<Sound> sound = load(id);
    if (!sound) {
        return;
    }
    _loopSound = std::move(sound);
    if (_soundOn && !_mute) {
        playLoopSound(id);
    }
}

void SoundManager::playLoopSound(std::string_view id) {
    if (_loopSound) {
        std::shared_ptr<SoundChannel>& channel = _loopSoundChannels[std::string(id)];
        // An endless loop whose channel was dropped could never be stopped.
        stop(channel);
        channel = _loopSound->play(0, Sound::ENDLESS);
    }
}

void SoundManager::stopLoopSound(std::string_view id) {
    if (const auto loop = _loopSoundChannels.find(id); loop != _loopSoundChannels.end()) {
        // The entry is emptied as it is stopped, and `stop` skips an empty one, so a repeated call
        // does nothing.
        stop(std::exchange(loop->second, nullptr));
    }
    _loopSound.reset();
}

void SoundManager::setSoundOn(bool on) {
    _soundOn = on;
    saveSettings();
    if (!on) {
        stop(_soundChannel);
        stopLoops();
    }
}

void SoundManager::setMusicOn(bool on) {
    // Without this check, setting the same value again would restart the running music.
    if (on == _musicOn) {
        return;
    }
    _musicOn = on;
    saveSettings();
    if (on) {
        playMusic();
    } else {
        stopMusic();
    }
}

void SoundManager::setMute(bool mute) {
    if (mute == _mute) {
        return;
    }
    _mute = mute;
    if (mute) {
        log::debug("SOUNDMANAGER: MUTE ON");
        stopMusic();
        stopLoops();
    } else {
        // The piece begins again from its start, and stays silent if music is switched off.
        playMusic();
    }
}

std::shared_ptr<Sound> SoundManager::cachedSound(std::string_view id) {
    if (const auto cached = _soundCache.find(id); cached != _soundCache.end()) {
        return cached->second;
    }
    std::shared_ptr<Sound> sound = load(id);
    // A failure is not cached here, as `load` keeps its own record of those.
    if (sound) {
        _soundCache.emplace(id, sound);
    }
    return sound;
}

std::shared_ptr<Sound> SoundManager::load(std::string_view id) {
    // A failed id is tried and logged once; later calls get null at once.
    if (_unplayable.contains(id)) {
        return nullptr;
    }
    try {
        return _platform.audio.load(id);
    } catch (const Error& error) {
        log::warning("{}; the sound \"{}\" stays silent", error.what(), id);
        _unplayable.emplace(id);
        return nullptr;
    }
}

void SoundManager::stopLoops() {
    // The entries stay in the map, where `playLoopSound` replaces the channel when the id is
    // played again.
    for (const auto& [id, channel] : _loopSoundChannels) {
        stop(channel);
    }
}

void SoundManager::saveSettings() {
    Store& store = _platform.storage.store(SETTINGS_STORE);
    // Both switches are written together, since the constructor reads both as soon as the store
    // holds anything.
    store.set("sound", _soundOn);
    store.set("music", _musicOn);
    store.flush();
}

} // namespace brisvale
