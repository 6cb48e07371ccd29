#pragma once

#include "kit/buttons/BtnBase.h"
#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"

namespace brisvale {

class Display;

/// The kit's shared state, for an application or a test to own. It also has the display's layouts build their texts and
/// plain buttons from the kit.
struct KitServices final {
    KitServices(Platform& platform, Display& display);

    SoundManager sound;
    LocalizedTextGame texts;
    ButtonSettings buttons;
};

} // namespace brisvale
