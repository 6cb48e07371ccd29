/*
 * Runs a SoundManager on a test platform whose audio counts plays and whose time moves only
 * through pass(). finish() stands in for a sound reaching its end. Settings go to the platform's
 * storage, so a second manager on the same platform acts as a restarted program.
 */
#include "kit/sound/SoundManager.h"

#include "platform/core/LogCapture.h"
#include "platform/core/Strings.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view MUSIC = "MainMusic";
constexpr std::string_view EFFECT = "Snd_Jump";
constexpr std::string_view LOOP = "Snd_Atmo";

class Sounds : public testing::Test, public TestPlatform {
protected:
    SoundManager _sound{platform};
};

TEST_F(Sounds, MusicWithAPauseFallsSilentBetweenPlaysUntilItIsStopped) {
    _sound.startMusic(MUSIC, 500);
    audio.finish(MUSIC);
    // After 480 ms the pause of 500 still holds. Another 40 ms pass its end, and the music plays a
    // second time.
    pass(480);
    EXPECT_FALSE(audio.playing(MUSIC));
    pass(40);
    EXPECT_EQ(audio.timesPlayed(MUSIC), 2);

    audio.finish(MUSIC);
    // Stopping during the pause must also cancel the play that is due.
    _sound.stopMusic();
    pass(1000);
    EXPECT_EQ(audio.timesPlayed(MUSIC), 2);
}

TEST_F(Sounds, MusicWithANegativePauseIsForgottenAfterOnePlay) {
    _sound.startMusic(MUSIC, -1);
    audio.finish(MUSIC);
    // The music was dropped when its single play ended, so there is nothing left to start.
    _sound.playMusic();

    EXPECT_EQ(audio.timesPlayed(MUSIC), 1);
}

TEST_F(Sounds, MuteStopsMusicAndLoopsAndOnlyTheMusicComesBack) {
    _sound.startMusic(MUSIC);
    _sound.startLoopSound(LOOP);
    _sound.playSound(EFFECT);

    // An effect that is already sounding runs out, but a new one is not begun. Music started
    // without a pause loops, and it does so again after the mute.
    _sound.setMute(true);
    _sound.playSound(EFFECT);
    EXPECT_FALSE(audio.playing(MUSIC));
    EXPECT_TRUE(audio.playing(EFFECT));
    EXPECT_EQ(audio.timesPlayed(EFFECT), 1);

    _sound.setMute(false);
    EXPECT_TRUE(audio.looping(MUSIC));
    EXPECT_FALSE(audio.playing(LOOP));
}

TEST_F(Sounds, TheSwitchesAreSavedAndMusicWaitsForItsOwn) {
    EXPECT_TRUE(storage.store("zb_soundSettings").empty());
    _sound.setMusicOn(false);
    _sound.setSoundOn(false);

    SoundManager restarted(platform);
    restarted.startMusic(MUSIC);
    restarted.playSound(EFFECT);
    restarted.startLoopSound(LOOP);
    EXPECT_EQ(audio.timesPlayed(MUSIC) + audio.timesPlayed(EFFECT) + audio.timesPlayed(LOOP), 0);
    EXPECT_FALSE(restarted.soundCache().contains(EFFECT)) << "an effect that is not played is not made";

    // The music asked for while the switch was off was remembered and starts now.
    restarted.setMusicOn(true);
    EXPECT_TRUE(audio.looping(MUSIC));
}

TEST_F(Sounds, AStoppedLoopIsForgottenAndASoundThatCannotBeLoadedStaysSilentWithOneWarning) {
    _sound.startLoopSound(LOOP);
    const log::Capture log;
    // Loops, effects and music all fail on the same name, twice over, yet the log gets one line.
    // The empty string is what follows its line break.
    for (int time = 0; time < 2; ++time) {
        _sound.startLoopSound("Snd_None");
        _sound.playSound("Snd_None");
        _sound.startMusic("Snd_None", -1);
        _sound.playMusic();
    }
    EXPECT_THAT(split(log.text(), "\n"), ElementsAre(HasSubstr("sounds/Snd_None.ogg"), ""));
    EXPECT_TRUE(_sound.soundCache().empty());
    // The failed name has not displaced the loop started first, so that one plays again. Once
    // stopped, it is forgotten and the last call starts nothing.
    _sound.playLoopSound("second");
    EXPECT_EQ(audio.timesPlayed(LOOP), 2);

    _sound.stopLoopSound("second");
    _sound.playLoopSound("second");
    EXPECT_FALSE(audio.playing(LOOP));
}

} // namespace
} // namespace brisvale::test
