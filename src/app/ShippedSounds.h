#pragma once

#include "platform/core/Handle.h"

#include <array>
#include <string_view>

namespace brisvale {

class AudioOutput;

/// Checks at start that every sound the game plays is shipped and decodes, so that a broken installation ends with a
/// line that names the file instead of losing a run to it later. The decoding runs in the background while the title
/// card shows.
class ShippedSounds final {
public:
    /// Those of the code and those that the texture list gives its enemies.
    static constexpr std::array IDS{
        "MainMusic",           "BtnClickPress",      "Snd_Atmo",        "Snd_Tucan_Walk",        "Snd_Enemy_Dog",
        "Snd_Enemy_Steward",   "Snd_Jump",           "Snd_Land",        "Snd_GliderFly1",        "Snd_DieByMeute",
        "Snd_DieByFall",       "Snd_DieByCollision", "Snd_Boost",       "Snd_Special1",          "Snd_Special2",
        "Snd_BoostFull",       "Snd_Countdown",      "Snd_GO",          "Snd_CoinCollect",       "Snd_BoostCollect",
        "Snd_GliderCollect",   "Snd_Trampolin",      "Snd_Cannon",      "Snd_ObjectHit",         "Snd_ObjectDestroyed",
        "Snd_Meute_Attack",    "Snd_Tucan_Attend",   "Snd_Tucan_Blink", "Snd_Tucan_JumpAndLove", "Snd_Tucan_LookLeft",
        "Snd_Tucan_LookRight", "Snd_Tucan_Run",      "Snd_Tucan_Steal", "Snd_Tucan_Turn",        "Snd_Tucan_Upset",
        "Snd_Counter",         "Snd_CountDone",      "Snd_NewRecord"};

    /// Throws, or has a later tick throw, the `Error` of the first file that is missing or damaged.
    explicit ShippedSounds(AudioOutput& audio);

    bool checked() const { return _pending == 0; }

private:
    int _pending = 0;
    Handles _checks;
};

} // namespace brisvale
