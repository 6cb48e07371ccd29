#pragma once

#include "multiplayer/model/Forward.h"

#include <string>

namespace brisvale {
class Handles;
}

namespace brisvale::gameserver {
class Session;
struct Frame;
} // namespace brisvale::gameserver

namespace brisvale::multiplayer {

class PlayerManager;
struct Transport;

/// The room groups that the framework knows.
inline constexpr std::string_view LOBBY_GROUP = "lobbies";
inline constexpr std::string_view GAME_GROUP = "games";
inline constexpr std::string_view MATCHMAKING_GROUP = "matchfinding";

/// What the parts of `SFSConnector` have in common: the way to each other, to the managers and to the server.
class TransportPart {
public:
    using Text = const std::string&;
    using Texts = const std::vector<std::string>&;

    explicit TransportPart(Transport& transport) : _transport(transport) {}
    TransportPart(const TransportPart&) = delete;
    TransportPart& operator=(const TransportPart&) = delete;

protected:
    ~TransportPart() = default;

    Connector& connector() const;
    PlayerManager& players() const;
    GameManager& game() const;
    ConfigManager& config() const;
    const gameserver::Session& session() const;

    /// False, and the request is dropped, without a connection.
    bool send(const gameserver::Frame& request) const;
    void leaveRoomsOf(std::string_view group) const;
    /// Null when the client does not know that user.
    const gameserver::User* findUser(Text userId) const;
    /// Like `findUser`, for the receiver of a message: one that is unknown is traced.
    bool isOnline(Text userId) const;
    void trace(std::string message, int level = 1) const;
    void systemMessage(Text text) const;

    Transport& _transport;
};

} // namespace brisvale::multiplayer
