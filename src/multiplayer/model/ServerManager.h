#pragma once

#include "multiplayer/model/Server.h"

namespace brisvale::multiplayer {

/// The lobbies, the one that the player is in, and the name of the matchmaking room. It raises `ServerEvent`s.
class ServerManager final : public EventDispatcher {
public:
    explicit ServerManager(Connector& connector) : _connector(connector) {}

    /// Leaves the match, the quick start and the lobby for another lobby.
    void changeServer(const std::string& lobby);
    /// Joins a room without leaving any.
    void joinServer(const std::string& room);
    /// Empties the list. Both names stay, for the next connection.
    void reset() { _servers.clear(); }

    /// In the order of the numbers in their names.
    const std::vector<ServerPtr>& serverList() const { return _servers; }
    const std::string& currentServer() const { return _currentServer; }
    ServerPtr getServerbyId(std::string_view name) const;
    int getTotalUserCount() const;

    /// While it is still empty, each call asks the server, and "matchmakeroomidUpdate" follows.
    std::string getMatchMakeRoomID();
    void setMatchMakeRoomID(std::string name);
    void propagateJoinMatchMakingRoom();
    void propagateLeftMatchMakingRoom();
    void leaveMatchMakerRoom();

    // For the transport

    void setServerList(std::vector<ServerPtr> servers);
    void updateServer(std::string_view name, int userCount);
    /// None when every lobby is full.
    std::optional<std::string> getQuickStartServer() const;
    void setCurrentServer(std::string name) { _currentServer = std::move(name); }
    void propagateServerChanged();

private:
    Connector& _connector;
    std::vector<ServerPtr> _servers;
    std::string _currentServer;
    std::string _matchMakeRoom;
};

} // namespace brisvale::multiplayer
