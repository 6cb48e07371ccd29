/*
 * Two subscriptions keep the energy rules current: arriving game settings reload the static
 * values, and a level-up applies the cap for the local player's level.
 */
#include "multiplayer/model/EnergyManager.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/model/ServerInterface.h"

namespace brisvale::multiplayer {

EnergyManager::EnergyManager(Connector& connector)
    : _energyData(connector.platform(), connector.configManager(), connector.serverConnector()) {
    _listeners +=
        connector.serverConnector().on(ExtensionResponseEvent::GAME_SETTINGS_RECEIVED,
                                       [this](const ExtensionResponseEvent&) { _energyData.updateStaticValues(); });
    PlayerManager& players = connector.playerManager();
    _listeners += players.on(PlayerEvent::LEVEL_UP, [this, &players](const PlayerEvent&) {
        // The event doesn't say who levelled up, so the local player's present level is read;
        // without such a player nothing changes.
        if (players.GetMe()) {
            _energyData.levelReached(players.GetMe()->level());
        }
    });
}

} // namespace brisvale::multiplayer
