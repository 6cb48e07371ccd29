#pragma once

#include "platform/core/Current.h"
#include "run/world/CollisionQuery.h"
#include "run/world/LivePieces.h"
#include "run/world/PartFeed.h"
#include "run/world/Scenery.h"
#include "run/world/TileSetPlacer.h"
#include "run/world/TutorialManager.h"

namespace brisvale {

class WorldGenerator;

/// The world of one run. It has the world generated ahead, scrolls it under the runner, and tells him what he touches.
/// While the tutorial lasts, the world comes from the tutorial's tile sets instead.
///
/// The layers never move: each piece does. They must outlive the map.
class MapManager final : public Current<MapManager> {
public:
    MapManager(RunServices& services, Node& levelLayer, Node& interactionOverLayer);
    ~MapManager();

    /// Shows the start of the world, which with `intro` is the stadium, and starts to generate the rest. Given an
    /// overlay layer, it puts the crowd there. Only the first call counts.
    void startMap(bool tutorial, bool intro = false, Node* overlay = nullptr);
    /// The metres generated so far, and their share of what a run needs, which may end a little above 1.
    int generated() const { return _generated; }
    double generatedRatio() const;

    /// One frame's scroll by `dx`, which is negative going forward. `dxBase` is what it would be at the runner's base
    /// speed. Without a runner the crowd waits. Unless `scrolling`, the runner is carried along with the world.
    void moveMap(int dx, int dxBase, Runner* runner = nullptr, bool scrolling = true);

    /// See `CollisionQuery`.
    int groundCollison(Runner& runner, double jumpSpeed, int lastY = 0);

    /// These lay a tile set at once: the tutorial's next, the start set, and one of the others by a draw.
    void generateNextTutorialStep();
    void generateNewTile();
    void generateRandomTileSet();
    void generateSpecialElement(const std::string& name, int x, int y, int origin = 0);
    /// These work as a frame does, but look `extra` units further ahead: for the next piece, and for enemies to start.
    void generateNextTile(int extra);
    void checkEnemy(int extra);

    TutorialManager& tutorialManager() { return _tutorial; }
    LivePieces& pieces() { return _pieces; }
    const LivePieces& pieces() const { return _pieces; }
    /// Null until the whole world has been generated.
    const PartFeed* feed() const { return _feed ? &*_feed : nullptr; }
    /// Null in a run without one.
    const Meute* crowd() const { return _crowd.get(); }

private:
    int stageWidth() const;
    void layOpening(bool tutorial, bool intro);
    void pregenerate();
    void followTutorial();

    RunServices& _services;
    Scenery _scenery;
    NodePtr _frontLayer;
    LivePieces _pieces;
    TileSetPlacer _tileSets;
    CollisionQuery _collisions;
    TutorialManager _tutorial;
    std::shared_ptr<Meute> _crowd;
    /// The generator gives way to the feed when it has finished.
    std::unique_ptr<WorldGenerator> _generator;
    std::optional<PartFeed> _feed;
    int _generated = 0;
    bool _started = false;
    Handle _nextBatch;
};

} // namespace brisvale
