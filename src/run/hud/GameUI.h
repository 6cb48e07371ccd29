#pragma once

namespace brisvale {

/// Which of the HUD's displays show. The tutorial reveals them one by one.
struct GameUI {
    bool showBoostBar = false;
    bool showDistance = false;
    bool showCoins = false;

    void showAll(bool show) { showBoostBar = showDistance = showCoins = show; }
};

} // namespace brisvale
