/*
 * Lays the opening of a run, generates the world behind it in timed batches, and then scrolls
 * everything frame by frame. While `_generator` exists the world is still being made; after that
 * `_feed` holds its records and turns them into pieces. The feed works only once the tutorial is
 * done, and until then `followTutorial` keeps the floor going. Pieces and the feed's origin must
 * shift by the same amounts, or new pieces would not join the old ones.
 */
#include "run/world/MapManager.h"

#include "platform/display/Display.h"
#include "run/RunServices.h"
#include "run/runner/Runner.h"
#include "run/world/Meute.h"
#include "run/world/WorldGenerator.h"

#include <utility>

namespace brisvale {
namespace {

/// The pause between two batches, in which the loading display can move.
constexpr double BATCH_INTERVAL_SECONDS = 0.05;
/// How far beyond the screen the tutorial keeps its floor.
constexpr int TUTORIAL_MARGIN = 20;

} // namespace

// The members are built in the order of their declaration, which matters here: the pieces need the
// front layer, and the placer and the collisions need the pieces.
MapManager::MapManager(RunServices& services, Node& levelLayer, Node& interactionOverLayer)
    : _services(services),
      _scenery(services, levelLayer),
      _frontLayer(levelLayer.add<Node>()),
      _pieces(services.config, services.random, *_frontLayer, interactionOverLayer),
      _tileSets(services.config, _pieces),
      _collisions(_pieces),
      _tutorial(services) {}

// Defined here because the header only declares `WorldGenerator`, and destroying the `unique_ptr`
// needs the whole type.
MapManager::~MapManager() = default;

void MapManager::startMap(bool tutorial, bool intro, Node* overlay) {
    if (std::exchange(_started, true)) {
        return;
    }
    WorldGenerator::Start start;
    start.holeMark += _scenery.loadBackGround(intro, stageWidth());
    if (overlay != nullptr) {
        _crowd = overlay->add<Meute>(_services.assets);
    }
    if (!tutorial) {
        _tutorial.noTutorial();
        Runner::tutorialDone();
    }
    // Must come before the next line, which reads the last floor so that the generator knows the
    // type the opening ends with.
    layOpening(tutorial, intro);
    start.floorType = _pieces.floors().back()->type();
    _generator = std::make_unique<WorldGenerator>(
        WorldMetrics::from(_services.config), [this] { return _services.random.rndNumber(); }, *_services.records,
        start);
    pregenerate();
}

double MapManager::generatedRatio() const {
    // The cast keeps the fraction: 300 of 1200 gives 0.25.
    return static_cast<double>(_generated) / _services.PRE_GENERATION;
}

void MapManager::moveMap(int dx, int dxBase, Runner* runner, bool scrolling) {
    if (!_started) {
        return;
    }
    if (!scrolling && runner != nullptr) {
        RunnerAnimation& sprite = runner->runnerAnimation();
        // Comes before the crowd moves, since the crowd's picture is placed relative to this x.
        sprite.setX(sprite.x() + dx);
    }
    if (_tutorial.done()) {
        if (_feed) {
            // Feeds before the origin moves, because `scroll` below also shifts the new piece.
            // With an origin of 200 and a dx of -10, a record at 1000 is placed at 1200 and ends
            // at 1190, which matches the new origin of 190. The other order would leave it 10
            // units off.
            _feed->feed(stageWidth());
            _feed->moveOrigin(dx);
        }
        if (_scenery.inStadium()) {
            _scenery.closeTutorial();
        }
        Runner::tutorialDone();
    }
    _pieces.scroll(dx, dxBase, stageWidth());
    followTutorial();
    _scenery.scroll(dx);
    if (_crowd && _tutorial.done()) {
        _crowd->move(dxBase, dx, runner);
    }
    _scenery.generateBG(stageWidth());
}

int MapManager::groundCollison(Runner& runner, double jumpSpeed, int lastY) {
    return _collisions.groundCollison(runner, _crowd.get(), jumpSpeed, lastY);
}

void MapManager::generateNextTutorialStep() {
    const int index = _tutorial.nextTutorialTile();
    const std::vector<TilePart> parts = _services.assets.getTileSet(index, true);
    if (parts.empty()) {
        throw Error("TutorialTileSetList.xml: the tile set at index {} is missing or empty", index);
    }
    _tileSets.loadTileSet(parts);
}

void MapManager::generateNewTile() {
    _tileSets.loadTileSet(_services.assets.getStartTileSet());
}

void MapManager::generateRandomTileSet() {
    // Without tile sets nothing is laid and no draw is taken.
    if (const int count = _services.config.TILESET_COUNT; count > 0) {
        _tileSets.loadTileSet(_services.assets.getTileSet(variantOf(_services.random.rndNumber(), count) - 1));
    }
}

void MapManager::generateSpecialElement(const std::string& name, int x, int y, int origin) {
    _tileSets.generateSpecialElement(name, x, y, origin);
}

void MapManager::generateNextTile(int extra) {
    if (_feed) {
        _feed->generateNextTile(stageWidth(), extra);
    }
}

void MapManager::checkEnemy(int extra) {
    _pieces.startEnemiesUpTo(stageWidth() + extra);
}

int MapManager::stageWidth() const {
    return _services.display.scene().stageWidth();
}

void MapManager::layOpening(bool tutorial, bool intro) {
    if (intro) {
        _tileSets.generateEmptyTile();
        if (!tutorial) {
            _tileSets.generateEmptyTile();
        }
    } else if (tutorial) {
        generateNextTutorialStep();
        // One tutorial step may be narrower than the screen, so a second follows at once if
        // needed.
        if (_pieces.floorEnd() < stageWidth()) {
            generateNextTutorialStep();
        }
    } else {
        generateNewTile();
    }
    // `startMap` takes the last floor right after this, which an empty list could not give.
    if (_pieces.floors().empty()) {
        throw Error("the tile set that starts the run is missing or has no floor");
    }
}

// Runs one batch and books itself again until enough metres exist. Whole batches are why the total
// can pass the target.
void MapManager::pregenerate() {
    _generator->generateBatch(_services.PRE_GENERATION_MAX_PER_INTERVAL);
    _generated = toInt(_generator->metres());
    if (_generated < _services.PRE_GENERATION) {
        _nextBatch =
            _services.display.scene().animationClock().after(BATCH_INTERVAL_SECONDS, [this] { pregenerate(); });
        return;
    }
    // The world's x 0 goes to the end of the floor as it lies now. The queues are moved out of the
    // generator, so it can go only afterwards.
    _feed.emplace(std::move(_generator->queues()), *_services.records, _pieces, _pieces.floorEnd());
    _generator.reset();
}

void MapManager::followTutorial() {
    // On a stage 1000 wide, a floor ending at 1020 is enough, and one ending at 1019 brings the
    // next step.
    if (_tutorial.done() || _pieces.floorEnd() - TUTORIAL_MARGIN >= stageWidth()) {
        return;
    }
    generateNextTutorialStep();
    // The generated world begins wherever the tutorial's turns out to end.
    if (_feed) {
        _feed->setOrigin(_pieces.floorEnd());
    }
}

} // namespace brisvale
