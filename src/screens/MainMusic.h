#pragma once

#include "kit/sound/SoundManager.h"

namespace brisvale {

/// Starts the game's music. While the sound is muted, as in the background, it waits for the mute to be lifted.
inline void startMainMusic() {
    SoundManager& sound = SoundManager::inst();
    sound.startMusic("MainMusic");
    if (sound.mute()) {
        sound.stopMusic();
    }
}

} // namespace brisvale
