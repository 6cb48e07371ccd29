/*
 * Builds the connector and the GUI root, registers itself as the facade of the context and passes
 * the host's calls on to them. A second instance in the same context keeps both pointers empty, so
 * connector and guiRoot throw through built instead of dereferencing null. The single-player flag
 * decides which way leaveGame takes, and both ways end in afterMatch.
 */
#include "multiplayer/portal/APIManager.h"

#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/TraceManager.h"
#include "platform/core/Numbers.h"

namespace brisvale::multiplayer {
namespace {

// Takes a smart pointer or a plain one and returns a reference to its target, so that callers need
// no null check.
template <typename Pointer>
auto& built(const Pointer& part) {
    if (!part) {
        throw Error("this APIManager is not built: only the first of a PortalContext is");
    }
    return *part;
}

} // namespace

APIManager::APIManager(PortalContext& context, Node& container, GameView gameView, IGame& game, IGameLogic* logic,
                       const std::vector<std::string>& extraSettingKeys,
                       const std::vector<std::string>& userSettingKeys)
    : _context(context), _gameView(std::move(gameView)) {
    // The return below leaves _connector and _guiRoot null. The destructor and guiRoot recognize
    // such an instance by comparing the context's facade with this.
    if (context._facade != nullptr) {
        context._facade->trace("ApiManager is singleton, don't instantiate twice!!!");
        return;
    }
    // Set first, since the root may log in, and so call the host, while it is being built.
    context._facade = this;
    try {
        // The connector is built first, because the root receives a reference to it.
        _connector = std::make_unique<Connector>(context.platform, game, logic, extraSettingKeys, userSettingKeys,
                                                 context.connectorSwitches);
        _guiRoot = container.add<Main>(context, *_connector, _gameView);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the registration has to be
        // undone here. Otherwise the context would keep a pointer to an object that does not
        // exist.
        context._facade = nullptr;
        throw;
    }
}

APIManager::~APIManager() {
    if (_context._facade == this) {
        // The root leaves its container while the facade is still registered. The members go
        // afterwards in reverse order of declaration, so _guiRoot is released before the connector
        // that it refers to.
        _guiRoot->removeFromParent();
        _context._facade = nullptr;
    }
}

APIManager* APIManager::inst() {
    const PortalContext* context = PortalContext::instOrNull();
    return context != nullptr ? context->facade() : nullptr;
}

Connector& APIManager::connector() const {
    return built(_connector);
}

Main& APIManager::guiRoot() const {
    // This reads the context's pointer and not _guiRoot, which stays null until add has returned.
    // Main enters itself in the context at the start of its constructor, so a host that is called
    // during construction can already reach it here.
    return built(_context._facade == this ? _context.guiRoot() : nullptr);
}

std::string APIManager::socialContainer() const {
    const ISocialConnector* social = guiRoot().socialConnector();
    return social != nullptr ? social->name() : std::string();
}

PlayerPtr APIManager::getMe() const {
    return connector().playerManager().GetMe();
}

void APIManager::saveUserSetting(const std::string& key, const std::string& value) {
    connector().serverConnector().saveUserSetting(key, value);
}

void APIManager::resultBonus(int softCurrency, int hardCurrency, int points) {
    const int energy = toInt(connector().configManager().getSetting("energyPerResultBonus"));
    connector().serverConnector().resultBonus(energy, softCurrency, hardCurrency, points);
}

void APIManager::quickStart() {
    trace("quickstart triggered by game");
    if (gameManager().quickStart()) {
        gameManager().removeQuickStart();
    } else {
        guiRoot().QuickStart();
    }
}

PlayerPtr APIManager::getOpponent() const {
    return gameManager().getOpponent();
}

void APIManager::sendGameCommand(const GameObject& command) {
    gameManager().gameCommand(command);
}

void APIManager::surrender() {
    gameManager().surrender();
}

void APIManager::leaveGame() {
    if (_singlePlayerMode) {
        // leaveSinglePlayer runs afterMatch itself; a second call here would start the post-roll
        // twice.
        leaveSinglePlayer();
    } else {
        gameManager().leaveGame();
        afterMatch();
    }
}

void APIManager::startSinglePlayer(PlayerPtr bot, bool inServerRoom) {
    _singlePlayerMode = true;
    gameManager().startSinglePlayer(std::move(bot), inServerRoom);
}

void APIManager::leaveSinglePlayer() {
    if (_singlePlayerMode) {
        gameManager().leaveSinglePlayer();
        _singlePlayerMode = false;
        afterMatch();
    }
}

void APIManager::afterMatch() {
    guiRoot().StartPostRoll();
    guiRoot().dispatch(Main::UPDATE_OWN_PLAYER_CARD);
}

void APIManager::postToWall(const std::string& message, const std::string& title, const std::string& picture) {
    guiRoot().postToWall(message, title, picture);
}

void APIManager::setVisibleRect(const Rect& rect) {
    // Stored before the event goes out, so that a listener that asks for visibleRect gets the new
    // one.
    _visibleRect = rect;
    trace("_visiblerect.height" + numberText(rect.height));
    dispatch(VISIBLE_AREA_CHANGED);
}

void APIManager::trace(std::string message, int level) {
    connector().traceManager().addTrace(std::move(message), "Game", level);
}

} // namespace brisvale::multiplayer
