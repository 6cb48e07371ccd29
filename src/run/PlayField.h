#pragma once

#include "platform/core/Current.h"
#include "platform/display/Node.h"

#include <memory>

namespace brisvale {

class Countdown;
class GameUIScene;
class MapManager;
class Runner;
class RunServices;

/// The root of the scene: the layers of the run, and above them the menu layer that every screen draws into. It lives
/// as long as the scene, while each run's layers, world and runner come with `restart` and go with `shutDown`.
class PlayField final : public Node, public Current<PlayField> {
public:
    explicit PlayField(RunServices& services);
    ~PlayField() override;

    static Node& menuLayer() { return *inst()._menuLayer; }

    /// Has the assets start loading. It may be repeated.
    void loadXML();

    /// Builds a run as soon as the assets are complete.
    void restart();
    /// From the moment that the run is built until `shutDown`.
    bool playFieldInit() const { return _runner != nullptr; }
    /// Shows the start of the world and generates the rest. With `overlay` the crowd gives chase.
    void generateMap(bool tutorial, bool intro, bool overlay);
    /// Shows this HUD in place of any other.
    void setUi(std::shared_ptr<GameUIScene> ui);
    void startRun(bool tutorial, bool countdown, bool overlay);
    /// Releases whatever exists of the run. Nothing of it acts afterwards.
    void shutDown();

    /// Null outside a run.
    MapManager* mapManager() const { return _mapManager.get(); }
    Runner* runner() const { return _runner.get(); }
    /// An empty layer between the world and the runner.
    Node* externLayer() const { return _layers.middle.get(); }

    /// The runner's counters; 0 outside a run.
    int actPoints() const;
    int actBoost() const;
    int actDistance() const;

    /// Makes the next runner a ghost whom nothing stops.
    bool spectatorMode() const { return _spectatorMode; }
    void setSpectatorMode(bool spectator) { _spectatorMode = spectator; }

protected:
    void onAddedToStage() override;

private:
    /// From bottom to top.
    struct Layers {
        NodePtr level;
        NodePtr middle;
        NodePtr runner;
        NodePtr interactionOver;
        NodePtr eventOver;
        NodePtr ui;
        NodePtr overlay;
    };

    void init();
    void releaseRun();
    void requireRun() const;
    NodePtr addPassiveLayer();
    Node* overlayLayer(bool wanted);

    RunServices& _services;
    NodePtr _gameLayer;
    NodePtr _menuLayer;
    Layers _layers;
    std::shared_ptr<GameUIScene> _ui;
    std::unique_ptr<MapManager> _mapManager;
    std::unique_ptr<Runner> _runner;
    std::unique_ptr<Countdown> _countdown;
    bool _spectatorMode = false;
    Handle _assetCheck;
};

} // namespace brisvale
