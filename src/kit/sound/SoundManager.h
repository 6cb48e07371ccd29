#pragma once

#include "platform/Platform.h"
#include "platform/audio/AudioOutput.h"

#include <map>
#include <set>
#include <string>

namespace brisvale {

/// The one sound service: a music track, one-shot effects and endless loops, all by sound id, under two switches that
/// the player sets and that are saved, and a mute that the application raises for a while. An id whose sound is missing
/// or damaged stays silent, with one warning: no game ends for want of a sound.
class SoundManager final : public Current<SoundManager> {
public:
    using SoundCache = std::map<std::string, std::shared_ptr<Sound>, std::less<>>;

    explicit SoundManager(Platform& platform);
    ~SoundManager();

    /// Replaces the music. With a pause of 0 it loops seamlessly, above 0 it falls silent for that long between plays,
    /// and below 0 it plays once. The mute is not consulted.
    void startMusic(std::string_view id, double pauseMs = 0);
    /// Plays the current music again from its start.
    void playMusic();
    /// The music stays current.
    void stopMusic();
    void removeMusic();
    /// Holds for the playback under way only.
    void setMusicVolume(double volume);

    void playSound(std::string_view id);

    /// Users of one id share one loop: a second start restarts it, and the first stop ends it.
    void startLoopSound(std::string_view id);
    /// Plays the loop sound that was started last under this id, whatever the switches.
    void playLoopSound(std::string_view id);
    void stopLoopSound(std::string_view id);

    /// Effects and loops. Turning them on again restarts nothing.
    bool soundOn() const { return _soundOn; }
    void setSoundOn(bool on);
    bool musicOn() const { return _musicOn; }
    void setMusicOn(bool on);
    /// Stops the music and the loops; lifting it restarts only the music.
    bool mute() const { return _mute; }
    void setMute(bool mute);

    /// Only sounds that could be loaded.
    const SoundCache& soundCache() const { return _soundCache; }

private:
    /// Null for a sound that cannot be played.
    std::shared_ptr<Sound> cachedSound(std::string_view id);
    std::shared_ptr<Sound> load(std::string_view id);
    void playMusicOnce(std::function<void()> ended);
    void stopLoops();
    void saveSettings();

    Platform& _platform;
    SoundCache _soundCache;
    /// Those that could not be loaded, which are not tried again.
    std::set<std::string, std::less<>> _unplayable;
    std::shared_ptr<Sound> _music;
    std::shared_ptr<Sound> _loopSound;
    std::shared_ptr<SoundChannel> _musicChannel;
    /// Of the most recent effect only.
    std::shared_ptr<SoundChannel> _soundChannel;
    std::map<std::string, std::shared_ptr<SoundChannel>, std::less<>> _loopSoundChannels;
    double _loopPause = 0;
    bool _soundOn = true;
    bool _musicOn = true;
    bool _mute = false;
    Handle _musicEnd;
    Handle _pauseTimer;
};

} // namespace brisvale
