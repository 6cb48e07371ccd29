#include "platform/gameserver/Link.h"

#include "platform/gameserver/Protocol.h"

#include <algorithm>

namespace brisvale::gameserver {
namespace {

/// A peer that stops reading must not make us keep its frames without end.
constexpr std::size_t MAX_BACKLOG = 2 * CLIENT_LIMITS.maxBytes;

} // namespace

Traffic Link::traffic() const {
    return {.connections = 1, .changing = open() ? 0 : 1, .framesSent = _framesSent, .framesReceived = _framesReceived};
}

void Link::send(std::string_view encoded) {
    if (_outgoing.size() > MAX_BACKLOG) {
        end("the other side does not read");
    }
    if (open()) {
        _outgoing += encoded;
        ++_framesSent;
    }
}

void Link::flush() {
    if (open() && !_outgoing.empty()) {
        _outgoing.erase(0, _socket.write(_outgoing));
    }
}

void Link::receive(std::size_t mostUnread) {
    _incoming.erase(0, _consumed);
    _consumed = 0;
    if (open() && !_peerGone && _incoming.size() < mostUnread) {
        _peerGone = !_socket.read(_incoming, std::min(Socket::MOST_READ, mostUnread - _incoming.size()));
    }
}

std::optional<Frame> Link::next() {
    if (!open()) {
        return std::nullopt;
    }
    DecodedFrame decoded = decodeFrame(std::string_view(_incoming).substr(_consumed), _limits);
    if (decoded.status == DecodedFrame::Status::Bad) {
        close(decoded.error);
    } else if (decoded.status == DecodedFrame::Status::Incomplete) {
        if (_peerGone) {
            close(_consumed < _incoming.size() ? "frame cut off" : "connection closed");
        }
    } else if (decoded.frame.kind == kind::GOODBYE) {
        end(decoded.frame.fields.getText("reason"));
    } else {
        _consumed += decoded.size;
        ++_framesReceived;
        return std::move(decoded.frame);
    }
    return std::nullopt;
}

void Link::close(const std::string& reason) {
    send(encodeFrame({kind::GOODBYE, {{"reason", reason}}}));
    flush();
    // Closing over unread bytes resets the connection, which may cost the other side our reason.
    receive();
    end(reason);
}

void Link::end(const std::string& reason) {
    if (open()) {
        _closeReason = reason;
        _socket.close();
        // Nothing can come of them now, and a closed link must not hold them until its owner lets it go.
        std::string().swap(_outgoing);
        std::string().swap(_incoming);
        _consumed = 0;
    }
}

} // namespace brisvale::gameserver
