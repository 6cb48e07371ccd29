#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// Who made the game, and its version. Its one button leads to the main menu by itself.
class CreditsScreen final : public BasicScreen {
public:
    CreditsScreen();
};

} // namespace brisvale
