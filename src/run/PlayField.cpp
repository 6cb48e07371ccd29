/*
 * Builds one run at a time under the game layer and takes it down again. `restart` checks the
 * assets every 100 ms, and once they are complete `init` creates the layers, then the map manager,
 * then the runner that refers to both. Until that has happened `generateMap` and `startRun` throw.
 * `shutDown` stops the check as well, so a run still waiting for its assets is not built later.
 */
#include "run/PlayField.h"

#include "platform/Platform.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "run/Countdown.h"
#include "run/RunServices.h"
#include "run/hud/GameUIScene.h"
#include "run/runner/Runner.h"
#include "run/world/MapManager.h"

namespace brisvale {
namespace {

constexpr double ASSET_CHECK_MS = 100;

} // namespace

PlayField::PlayField(RunServices& services) : _services(services), _gameLayer(add<Node>()), _menuLayer(add<Node>()) {}

PlayField::~PlayField() = default;

void PlayField::loadXML() {
    _services.assets.loadXML(true);
}

void PlayField::restart() {
    _services.assets.init();
    _assetCheck = _services.platform.scheduler.every(ASSET_CHECK_MS, [this] {
        // The texture list may not have been there to start on before.
        _services.assets.init();
        if (_services.assets.completeLoaded()) {
            // Without this, `init` would rebuild the run at every further check.
            _assetCheck.cancel();
            init();
        }
    });
}

void PlayField::generateMap(bool tutorial, bool intro, bool overlay) {
    requireRun();
    _mapManager->startMap(tutorial, intro, overlayLayer(overlay));
}

void PlayField::setUi(std::shared_ptr<GameUIScene> ui) {
    if (_ui) {
        _ui->removeFromParent();
    }
    _ui = std::move(ui);
    // Before `init` there is no layer to put the HUD in; it is kept in `_ui`, and `init` adds it.
    if (_ui && _layers.ui) {
        _layers.ui->addChild(_ui);
    }
}

void PlayField::startRun(bool tutorial, bool countdown, bool overlay) {
    requireRun();
    _layers.runner->setVisible(true);
    Node* crowdLayer = overlayLayer(overlay);
    if (countdown) {
        // It keeps references to the layer, the runner and the tutorial, so it can only be made
        // once a run exists.
        _countdown = std::make_unique<Countdown>(_services, *_layers.ui, *_runner, _mapManager->tutorialManager());
    } else {
        _runner->showStartPos();
        _mapManager->startMap(tutorial, false, crowdLayer);
        _runner->startRun(tutorial);
    }
    if (tutorial) {
        _services.gates.jumpActive = false;
    }
}

void PlayField::shutDown() {
    _assetCheck.cancel();
    // `releaseRun` leaves `_ui` alone, so a HUD not taken out here would turn up in the next run.
    setUi(nullptr);
    releaseRun();
}

int PlayField::actPoints() const {
    return _runner ? _runner->coinCount() : 0;
}

int PlayField::actBoost() const {
    return _runner ? _runner->boostCount() : 0;
}

int PlayField::actDistance() const {
    return _runner ? _runner->distanceCount() : 0;
}

void PlayField::onAddedToStage() {
    if (_services.autoLoad) {
        loadXML();
    }
}

void PlayField::init() {
    // A repeated `restart` thus replaces the run instead of stacking a second set of layers on the
    // first.
    releaseRun();
    for (NodePtr* layer : {&_layers.level, &_layers.middle, &_layers.runner, &_layers.interactionOver}) {
        *layer = addPassiveLayer();
    }
    // The one layer here that is not passive, because the runner gets it for his touches.
    _layers.eventOver = _gameLayer->add<Node>();
    _layers.ui = addPassiveLayer();
    _layers.runner->setVisible(false);
    if (_ui) {
        _layers.ui->addChild(_ui);
    }
    _mapManager = std::make_unique<MapManager>(_services, *_layers.level, *_layers.interactionOver);
    _runner = std::make_unique<Runner>(_services, *_layers.runner, *_layers.eventOver, *_mapManager);
    _runner->setSpectator(_spectatorMode);
}

void PlayField::releaseRun() {
    // Users go before what they use: the countdown refers to the runner and the tutorial, the
    // runner to the map manager, and all of them to the layers. Every step also works when nothing
    // was built.
    _countdown.reset();
    _runner.reset();
    _mapManager.reset();
    _gameLayer->removeChildren();
    _layers = {};
}

void PlayField::requireRun() const {
    if (!playFieldInit()) {
        throw Error("the play field has not built a run yet");
    }
}

// Only the runner's touch area takes touches: a tap on the crowd or the HUD is a jump like any other.
NodePtr PlayField::addPassiveLayer() {
    NodePtr layer = _gameLayer->add<Node>();
    layer->setTouchable(false);
    return layer;
}

Node* PlayField::overlayLayer(bool wanted) {
    // Made on first demand, and so added above the UI layer. Once it exists it is returned even
    // when `wanted` is false, until `releaseRun` drops it.
    if (wanted && !_layers.overlay) {
        _layers.overlay = addPassiveLayer();
    }
    return _layers.overlay.get();
}

} // namespace brisvale
