#pragma once

#include "platform/core/Handle.h"
#include "platform/gameserver/GameData.h"
#include "platform/gameserver/Traffic.h"
#include "standins/gameserver/GameAccount.h"

namespace brisvale {
class Scheduler;
}

namespace brisvale::standins {

/// The zone that the stand-in serves, and its limits.
struct GameServerOptions {
    std::string zone = "Brisvale";
    int lobbies = 8;
    int lobbySize = 50;
    /// A client that is silent for this long is dropped, with the reason "idle".
    double idleMs = 120'000;
    /// A connection that has not logged in this long after it came is dropped, so that no slot is held by one that
    /// never becomes a player. The game logs in as soon as it is connected.
    double loginMs = 5'000;
    /// Connections at once: a full zone and some to spare, within the usual limit of 1024 open files. One more is told
    /// that the server is full.
    std::size_t maxConnections = 512;
    /// A frame that has begun to arrive must be whole within this time, or its connection is dropped.
    double frameMs = 10'000;
    /// Of frames that have not come whole, over all connections. While they hold this much, reading waits.
    std::size_t maxUnreadBytes = std::size_t{32} * 1024 * 1024;
    /// Of frames that wait for one client to take them. A client that would be left more is dropped instead.
    std::size_t maxUnsentBytes = std::size_t{8} * 1024 * 1024;
    /// Of frames that wait to go out, over all connections. Before a frame passes it, the client that leaves the most
    /// is dropped.
    std::size_t maxUnsentInAll = std::size_t{64} * 1024 * 1024;
};

/// A local stand-in for the game server, polled by the scheduler. It does as much as the multiplayer framework can ask
/// for, and keeps its accounts in memory. A login proves nothing, as the framework sends no password: whoever can reach
/// the port can be anybody.
class GameServer final {
public:
    GameServer(Scheduler& scheduler, gameserver::GameData data, GameServerOptions options = {});
    ~GameServer();

    /// Port 0 takes a free one. Throws an `Error` when the address cannot be had.
    void start(const std::string& address = "127.0.0.1", int port = 0);
    /// Drops every client. The accounts stay for the next start.
    void stop();
    /// 0 while stopped.
    int port() const;
    gameserver::Traffic traffic() const;
    /// Bytes kept for the connections: of frames that have not come whole, and of frames that wait to go out.
    std::size_t buffered() const;

    // For whoever runs it

    /// By login name; null when there is none.
    const GameAccount* findAccount(std::string_view name) const;
    void announce(std::string_view text);
    /// Changes a game setting, and tells the clients to fetch the settings again.
    void changeSetting(const std::string& key, std::string value);
    /// Sends a user something in the extension's name.
    void push(int userId, std::string_view command, gameserver::TypedObject params);

private:
    class Impl;

    std::unique_ptr<Impl> _impl;
    Handle _poll;
};

} // namespace brisvale::standins
