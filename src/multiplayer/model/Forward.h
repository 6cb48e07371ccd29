#pragma once

#include <memory>
#include <vector>

namespace brisvale {
class Platform;
class Value;
} // namespace brisvale

namespace brisvale::gameserver {
class TypedObject;
struct Buddy;
struct Room;
struct User;
} // namespace brisvale::gameserver

namespace brisvale::multiplayer {

class Buddy;
class ConfigManager;
class Connector;
class EnergyData;
class GameManager;
class GameObject;
class Player;
class Server;
class ServerInterface;
class TraceManager;

/// These records are shared: a host may go on holding one that has left every list.
using PlayerPtr = std::shared_ptr<Player>;
using BuddyPtr = std::shared_ptr<Buddy>;
using ServerPtr = std::shared_ptr<Server>;
using Players = std::vector<PlayerPtr>;

} // namespace brisvale::multiplayer
