#pragma once

#include "multiplayer/model/Forward.h"

#include <cstdint>
#include <string>

namespace brisvale::multiplayer {

/// A line of chat. One of no further kind is an administrator's.
class Message {
public:
    Message(std::string message, std::int64_t epochMs)
        : _message(std::move(message)), _timestamp(static_cast<std::uint32_t>(epochMs)) {}
    virtual ~Message() = default;

    const std::string& message() const { return _message; }
    /// The lowest 32 bits of the epoch time in milliseconds.
    std::uint32_t timestamp() const { return _timestamp; }

private:
    std::string _message;
    std::uint32_t _timestamp;
};

/// A notice of the framework itself.
class SystemMessage final : public Message {
public:
    using Message::Message;
};

/// To everyone in the lobby, or in the game room.
class PublicMessage final : public Message {
public:
    PublicMessage(std::string message, PlayerPtr sender, bool ingame, std::int64_t epochMs)
        : Message(std::move(message), epochMs), _sender(std::move(sender)), _ingame(ingame) {}

    const PlayerPtr& sender() const { return _sender; }
    bool ingame() const { return _ingame; }

private:
    PlayerPtr _sender;
    bool _ingame;
};

/// A whisper from one user to another.
class PrivateMessage final : public Message {
public:
    PrivateMessage(std::string message, PlayerPtr sender, PlayerPtr target, std::int64_t epochMs)
        : Message(std::move(message), epochMs), _sender(std::move(sender)), _target(std::move(target)) {}

    const PlayerPtr& sender() const { return _sender; }
    const PlayerPtr& target() const { return _target; }

private:
    PlayerPtr _sender;
    PlayerPtr _target;
};

} // namespace brisvale::multiplayer
