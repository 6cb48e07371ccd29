#pragma once

#include "platform/gameserver/Socket.h"
#include "platform/gameserver/Traffic.h"
#include "platform/gameserver/Wire.h"

#include <cstdint>

namespace brisvale::gameserver {

/// Frames over a connected socket, for either end. A bad frame closes the link, and both ends learn why.
class Link final {
public:
    Link(Socket socket, FrameLimits limits) : _socket(std::move(socket)), _limits(limits) {}

    bool open() const { return !_closeReason; }
    /// Only once closed.
    const std::string& closeReason() const { return *_closeReason; }
    Traffic traffic() const;

    /// Queues a frame, as `encodeFrame` made it, for the next `flush`.
    void send(std::string_view encoded);
    void flush();
    /// Fetches what has arrived, for `next` to hand out, so long as no more than `mostUnread` bytes are then unread.
    void receive(std::size_t mostUnread = SIZE_MAX);
    /// Received bytes that `next` has not handed out as frames: the start of one, or more that arrived together. None
    /// once closed.
    std::size_t unread() const { return _incoming.size() - _consumed; }
    /// Bytes that wait to be sent. None once closed: a closed link lets them go.
    std::size_t unsent() const { return _outgoing.size(); }
    std::optional<Frame> next();
    void close(const std::string& reason);

private:
    void end(const std::string& reason);

    Socket _socket;
    FrameLimits _limits;
    std::string _outgoing;
    std::string _incoming;
    std::size_t _consumed = 0;
    bool _peerGone = false;
    std::optional<std::string> _closeReason;
    std::uint64_t _framesSent = 0;
    std::uint64_t _framesReceived = 0;
};

} // namespace brisvale::gameserver
