#pragma once

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "run/RandomQueues.h"
#include "run/hud/GameUI.h"
#include "run/runner/InputGates.h"

#include <memory>

namespace brisvale {

class AdPool;
class TilePartToAddPool;

/// Everything of the game that outlives a single run. The application's root owns one, made after the display, the
/// sound service and the texts. The play field itself comes with the first `PlayFieldContainer` to reach the stage.
class RunServices final : public Current<RunServices> {
public:
    RunServices(Platform& platformInUse, Display& displayInUse);
    /// Ends a run that is still going.
    ~RunServices();

    Platform& platform;
    Display& display;
    GameConfig config;
    Assets assets;
    RandomQueues random;
    InputGates gates;
    GameUI hud;
    const std::unique_ptr<TilePartToAddPool> records;
    const std::unique_ptr<AdPool> adBoards;

    /// The runner is in the tutorial's part of the world, where no distance counts.
    bool inTutorial = false;
    /// Whether the play field starts loading the assets by itself when it arrives on the stage.
    bool autoLoad = true;
    /// Forces the low-resolution atlases.
    bool lowResTestMode = false;
    /// Metres of world generated before a run, and in each batch of that.
    int PRE_GENERATION = 10'000;
    int PRE_GENERATION_MAX_PER_INTERVAL = 1000;
};

} // namespace brisvale
