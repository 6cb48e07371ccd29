#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// The club table and the player table side by side, under a switch between this season and the last.
class RankingScreen final : public BasicScreen {
public:
    RankingScreen();

private:
    void onAddedToStage() override;
    void drawMenu() override;
    void dispose() override;
};

} // namespace brisvale
