#pragma once

#include "kit/KitServices.h"
#include "players/Player.h"
#include "run/PlayField.h"
#include "run/PlayFieldContainer.h"
#include "run/RunServices.h"
#include "run/runner/Runner.h"
#include "run/world/MapManager.h"
#include "support/TestDisplay.h"

namespace brisvale::test {

/// What a player sees of the run now.
Sight look(PlayField& field);
/// Makes the gesture with a finger, in the middle of the screen.
void perform(Display& display, Gesture gesture);

/// The real game without its screens: the shipped assets, and runs that are built and started as the game screen does.
class TestRun : public TestDisplay {
public:
    explicit TestRun(const TestOptions& options = {});

    /// Puts the play field into the scene, and waits for the assets.
    void load();
    /// Ends any run, and builds one whose world has not been started.
    void build();
    /// Builds a run, generates its world, scrolls as a skipped intro does and sets the runner off.
    void start(bool tutorial = false);
    /// The same without the intro's scroll, so that some 90 metres of bare floor lie ahead.
    void startOnBareFloor();
    void endRun();

    PlayField& field() { return PlayField::inst(); }
    Runner& runner() { return *field().runner(); }
    MapManager& map() { return *field().mapManager(); }
    Stage& scene() { return display.scene(); }
    Rect box() { return runner().runnerAnimation().box(); }

    void perform(Gesture gesture) { test::perform(display, gesture); }
    /// Lets the player play until `done` or the runner's death, for that many seconds at most. True if `done`.
    bool play(Player& player, const std::function<bool()>& done, double maxSeconds = 600, double frameRate = 60);
    /// Adds a piece to the world as the generator would, at that x of the stage.
    void place(ElementKind kind, int x, int y = GameConfig::FLOORLEVEL);
    void placePlatform(int x, int y, int size = 3, int type = 1);

    KitServices kit{platform, display};
    RunServices services{platform, display};
    /// The current run's.
    std::shared_ptr<PlayFieldContainer> host;

private:
    void generate(bool tutorial);
};

} // namespace brisvale::test
