#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// Who made the game, and its version.
class CreditsScreen final : public BasicScreen {
public:
    CreditsScreen();

private:
    Handle _mainMenuClick;
};

} // namespace brisvale
