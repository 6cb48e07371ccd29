/*
 * Starts one check for each sound and counts down as they report back, until checked() holds.
 */
#include "app/ShippedSounds.h"

#include "platform/audio/AudioOutput.h"

namespace brisvale {

ShippedSounds::ShippedSounds(AudioOutput& audio) : _pending(static_cast<int>(IDS.size())) {
    for (const std::string_view id : IDS) {
        _checks += audio.check(id, [this] { --_pending; });
    }
}

} // namespace brisvale
