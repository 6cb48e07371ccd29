/*
 * Ties a run's life to a node's stay on the stage: arrival creates the play field or restarts it,
 * and removal shuts it down. In between, a callback in each frame copies the runner's counters and
 * the tutorial's label into the HUD. `startGame` hands the HUD to the play field before it sets
 * the runner off. The device's memory and screen decide which atlases are loaded.
 */
#include "run/PlayFieldContainer.h"

#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "run/PlayField.h"
#include "run/RunServices.h"
#include "run/hud/GameUIScene.h"
#include "run/world/MapManager.h"

#include <algorithm>

namespace brisvale {
namespace {

constexpr const char* STANDARD_ATLASES = "TextureAtlasList_mobile.xml";
constexpr const char* LOW_RES_ATLASES = "TextureAtlasList_LowRes.xml";
/// A screen with fewer pixels on its short side gets the low-resolution atlases.
constexpr int SMALL_SCREEN = 480;

/// The scale at which a picture of that size just fits the screen.
double fittingScale(const DeviceFacts& device, double width, double height) {
    // The smaller ratio wins, so that neither side sticks out: a 960 by 640 picture on a 1920 by
    // 1080 screen gives min(2, 1.6875) = 1.6875.
    return std::min(device.longSide() / width, device.shortSide() / height);
}

} // namespace

PlayFieldContainer::PlayFieldContainer(std::function<void()> ready)
    : _services(RunServices::inst()), _ready(std::move(ready)), _hud(std::make_shared<GameUIScene>(_services.hud)) {}

PlayFieldContainer::~PlayFieldContainer() = default;

Stage* PlayFieldContainer::sceneGraph() {
    const PlayField* root = PlayField::instOrNull();
    return root != nullptr ? root->stage() : nullptr;
}

PlayField* PlayFieldContainer::playfield() const {
    // `instOrNull`, because this is asked in every frame and the play field may not exist yet or
    // may be there without a run.
    PlayField* root = PlayField::instOrNull();
    return root != nullptr && root->playFieldInit() ? root : nullptr;
}

void PlayFieldContainer::startGame(bool tutorial, bool countdown, bool overlay) {
    if (PlayField* field = playfield()) {
        _hud->init();
        field->setUi(_hud);
        _hud->setVisible(true);
        field->startRun(tutorial, countdown, overlay);
    }
}

void PlayFieldContainer::onAddedToStage() {
    if (sceneGraph() == nullptr) {
        // No `restart` here: the first arrival only puts the play field in place, and a run is
        // built from the next arrival on.
        createPlayField();
    } else {
        PlayField::inst().restart();
    }
    _hud->setVisible(false);
    if (_hud->initialized()) {
        _hud->init();
    }
    _hudFeed = _services.platform.scheduler.onFrame([this] { onUpdateUI(); });
}

void PlayFieldContainer::onRemovedFromStage() {
    // Stopped first, so that no frame reads a run that is being released.
    _hudFeed.cancel();
    if (PlayField* root = PlayField::instOrNull()) {
        root->shutDown();
    }
    if (RunServices* services = RunServices::instOrNull()) {
        // Numbers that were fed but not drawn would otherwise decide the start of the next run.
        services->random.clear();
    }
}

void PlayFieldContainer::createPlayField() {
    constexpr int HEIGHT = GameConfig::ORG_RESOLUTION_HEIGHT;
    const DeviceFacts& device = _services.platform.device.facts();
    log::debug("screen scale {}", fittingScale(device, GameConfig::ORG_RESOLUTION_WIDTH, HEIGHT));
    // Must come before the play field is added, which with `autoLoad` starts loading on arrival
    // and needs the atlas list by then.
    chooseAtlases();

    // The stage is stretched over the screen, so the world needs no scale of its own.
    _services.config.SCALEFACTOR = 1;
    Stage& scene = _services.display.scene();
    scene.setViewport({0, 0, static_cast<double>(device.longSide()), static_cast<double>(device.shortSide())});
    // The height is fixed and the width follows the screen's shape: 1920 by 1080 gives HEIGHT *
    // 1920 / 1080. Multiplying first matters in whole numbers, where 1920 / 1080 alone would be
    // cut to 1.
    scene.setStageSize(HEIGHT * device.longSide() / device.shortSide(), HEIGHT);
    scene.addChildAt(std::make_shared<PlayField>(_services), 0);
    scene.start();
    if (_ready) {
        // Put off to a later tick, so that `ready` does not run in the middle of this node's
        // arrival.
        _readyTimer = _services.platform.scheduler.after(0, _ready);
    }
}

void PlayFieldContainer::chooseAtlases() {
    const DeviceFacts& device = _services.platform.device.facts();
    GameConfig& config = _services.config;
    config.TEXTUREATLASLIST_LOWRES = LOW_RES_ATLASES;
    // Any one of the three is enough, and then both scales are the same. Otherwise the
    // low-resolution scale is fitted to the screen.
    if (_services.lowResTestMode || isLowMemoryDevice(device) || device.shortSide() < SMALL_SCREEN) {
        config.TEXTUREATLASLIST = LOW_RES_ATLASES;
        config.SCALEFACTOR_TEXTUREATLAS = config.SCALEFACTOR_TEXTUREATLAS_LOWRES = 0.18;
    } else {
        config.TEXTUREATLASLIST = STANDARD_ATLASES;
        config.SCALEFACTOR_TEXTUREATLAS = 0.41667;
        config.SCALEFACTOR_TEXTUREATLAS_LOWRES =
            fittingScale(device, GameConfig::TEXTURE_LOW_RESOLUTION_WIDTH, GameConfig::TEXTURE_LOW_RESOLUTION_HEIGHT);
    }
}

void PlayFieldContainer::onUpdateUI() {
    const PlayField* field = playfield();
    // The feed runs from the arrival on, so it has to wait for the run and the HUD. Past this
    // point the map manager exists, since `init` makes it before the runner.
    if (field == nullptr || !_hud->initialized()) {
        return;
    }
    _hud->updateBoost(field->actBoost());
    _hud->updateDistance(field->actDistance());
    _hud->updatePoints(field->actPoints());
    // A skipped intro starts the run before the script is past its first label, for which the popup has no text.
    const std::string& label = field->mapManager()->tutorialManager().showTutorial();
    _hud->showTutorialPopUp(label == TutorialManager::START_LABEL ? "" : label);
}

} // namespace brisvale
