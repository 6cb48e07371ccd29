/*
 * Drives a real run from a test: it loads the assets, builds a play field, generates its world and
 * then alternates frames with a player's gestures. Each stage waits for the one before, by running
 * frames until a condition holds, and throws if it never does. Starting a run rebuilds everything,
 * so a run still in progress is ended first.
 */
#include "players/TestRun.h"

#include "platform/display/Gestures.h"
#include "platform/display/TextEngine.h"

namespace brisvale::test {
namespace {

void require(bool happened, std::string_view what) {
    if (!happened) {
        throw Error("waited in vain for {}", what);
    }
}

} // namespace

Sight look(PlayField& field) {
    Sight sight{field.runner()->runnerAnimation().box(), field.mapManager()->pieces().view(), field.actDistance(),
                field.runner()->boostFull(), field.mapManager()->tutorialManager().showTutorial()};
    const int width = field.stage()->stageWidth();
    // A piece that only touches an edge stays: one with x equal to the width, or with its right
    // side at 0, is still in sight.
    std::erase_if(sight.pieces,
                  [width](const PieceView& piece) { return piece.box.x > width || piece.box.right() < 0; });
    return sight;
}

void perform(Display& display, Gesture gesture) {
    static const std::map<Gesture, Point> DIRECTIONS{{Gesture::SwipeUp, {0, -1}},
                                                     {Gesture::SwipeDown, {0, 1}},
                                                     {Gesture::SwipeLeft, {-1, 0}},
                                                     {Gesture::SwipeRight, {1, 0}}};
    const Rect screen = display.scene().viewport();
    const Point from = screen.center();
    if (gesture == Gesture::Tap) {
        tap(display, from);
        return;
    }
    const Point direction = DIRECTIONS.at(gesture);
    // The finger travels a fifth of the screen's height in either axis, so 200 units on a screen
    // 1000 high.
    const double length = screen.height / 5;
    swipe(display, from, {from.x + direction.x * length, from.y + direction.y * length});
}

TestRun::TestRun(const TestOptions& options) : TestDisplay(options) {
    display.textEngine().registerBitmapFont("boot/FontTexture.png", "boot/FontXml.xml");
}

// Can be called before any run exists, and build() calls it again. The container is added only if
// there is no scene graph yet, and init() has to wait until the assets report that they are ready
// for it.
void TestRun::load() {
    if (PlayFieldContainer::sceneGraph() == nullptr) {
        display.classic().add<PlayFieldContainer>();
    }
    Assets& assets = services.assets;
    require(runUntil([&] { return assets.isInitReady(); }), "the atlases");
    assets.init();
    require(runUntil([&] { return assets.completeLoaded(); }), "the texture list");
}

void TestRun::build() {
    load();
    endRun();
    // Set before the new container is added, so that the play field is built with this value
    // already in place.
    services.config.INIT_STARTPOS_Y = GameConfig::FLOORLEVEL;
    host = display.classic().add<PlayFieldContainer>();
    require(runUntil([&] { return host->playfield() != nullptr; }), "the play field");
}

void TestRun::start(bool tutorial) {
    generate(tutorial);
    // Four strides move the map by 4000 units in all. They need a generated world, and come before
    // the game starts.
    for (int stride = 0; stride < 4; ++stride) {
        map().moveMap(-1000, -1000);
    }
    host->startGame(tutorial, false, true);
}

void TestRun::startOnBareFloor() {
    generate(false);
    host->startGame(false, false, true);
}

void TestRun::endRun() {
    if (host) {
        host->removeFromParent();
        host.reset();
    }
}

// Stops at whichever comes first: `done`, death or the frame limit, which is 600 * 60 = 36000 by
// default. If `done` already holds, no frame runs. It is asked once more at the end, so it must
// bear repeated calls, and reaching the goal in the frame of his death still counts as true.
bool TestRun::play(Player& player, const std::function<bool()>& done, double maxSeconds, double frameRate) {
    for (int count = 0; count < maxSeconds * frameRate && !done() && !runner().died(); ++count) {
        frame(1000 / frameRate);
        if (const std::optional<Gesture> gesture = player.play(look(field()), 1 / frameRate)) {
            perform(*gesture);
        }
    }
    return done();
}

void TestRun::place(ElementKind kind, int x, int y) {
    map().pieces().generateTilePart({.elementType = kind, .x = x, .y = y}, 0);
}

void TestRun::placePlatform(int x, int y, int size, int type) {
    map().pieces().generateTilePart({.elementType = ElementKind::PLATFORM, .x = x, .y = y, .type = type, .size = size},
                                    0);
}

void TestRun::generate(bool tutorial) {
    build();
    field().generateMap(tutorial, true, true);
    require(runUntil([&] { return map().generatedRatio() >= 1; }), "the world");
}

} // namespace brisvale::test
