/*
 * Reads a request and writes its answer on a socket, under one deadline for all reads, another for
 * all writes, and a byte budget for what is received. Reads refill an internal buffer and track
 * how far the request line and headers have come, so that an overflow can be told apart by where
 * it happened. The first failure of time or size is kept as the reason for the cut-off, which ends
 * further waiting on the socket.
 */
#include "standins/web/http/DeadlineStream.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace brisvale::standins {
namespace {

/// How often a wait looks whether the server stops.
constexpr auto STOP_CHECK = std::chrono::milliseconds(50);
constexpr std::string_view HEADERS_END = "\r\n\r\n";

using Address = std::pair<std::string, int>;

// The bytes are copied into the structure of their family rather than read through a cast pointer,
// which would break the aliasing rules. Any other family gives an empty text and port 0.
Address addressOf(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        sockaddr_in ip4{};
        std::memcpy(&ip4, &address, sizeof ip4);
        inet_ntop(AF_INET, &ip4.sin_addr, text.data(), text.size());
        return {text.data(), ntohs(ip4.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        sockaddr_in6 ip6{};
        std::memcpy(&ip6, &address, sizeof ip6);
        inet_ntop(AF_INET6, &ip6.sin6_addr, text.data(), text.size());
        return {text.data(), ntohs(ip6.sin6_port)};
    }
    return {};
}

// Ask is getpeername or getsockname, which share a signature. A failed call gives an empty
// address.
template <typename Ask>
Address askAddress(Ask ask, socket_t socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    // The system's interface takes the generic form of the address that it fills in.
    if (ask(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) { // NOLINT(*-reinterpret-cast)
        return {};
    }
    return addressOf(address);
}

} // namespace

// The time to read runs from here and is not renewed by arriving bytes, so a client that trickles
// its request still runs out of it.
DeadlineStream::DeadlineStream(socket_t socket, Clock::duration allowed, std::size_t budget,
                               std::function<bool()> stopping)
    : _socket(socket),
      _allowed(allowed),
      _budget(budget),
      _stopping(std::move(stopping)),
      _readDeadline(Clock::now() + allowed) {}

// Bytes already buffered stay readable after the deadline or a cut-off.
bool DeadlineStream::is_readable() const {
    return _taken < _buffered || (!_cutOff && waitFor(POLLIN, _readDeadline));
}

// Before the first write no deadline is set, so this allows the full time from now without
// starting it.
bool DeadlineStream::is_writable() const {
    return !_cutOff && waitFor(POLLOUT, _writeDeadline.value_or(Clock::now() + _allowed));
}

ssize_t DeadlineStream::read(char* into, size_t size) {
    if (_taken == _buffered) {
        if (!is_readable()) {
            cutOffBecause("its request took longer than " + allowedText());
            return -1;
        }
        // Does not block even if the wait ended on an error. 0 for a closed connection and -1 for
        // a failure go to the caller as they are.
        const ssize_t got = recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
        if (got <= 0) {
            return got;
        }
        const auto count = static_cast<std::size_t>(got);
        // Only what is within the budget may end the request line or the headers.
        pass({_buffer.data(), std::min(count, _budget - std::min(_received, _budget))});
        // With a budget of 1000, 900 bytes received and 300 just read, 100 went to pass above; the
        // total of 1200 then cuts the request off, and none of the 300 reach the caller.
        _received += count;
        if (_received > _budget) {
            cutOffBecause(fmt::format("its request is over {} bytes", _budget));
            _overflow = !_lineEnded                      ? Overflow::RequestLine
                        : _endSeen == HEADERS_END.size() ? Overflow::Body
                                                         : Overflow::Headers;
            return -1;
        }
        _buffered = count;
        _taken = 0;
    }
    const std::size_t count = std::min(size, _buffered - _taken);
    std::memcpy(into, _buffer.data() + _taken, count);
    _taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t DeadlineStream::write(const char* bytes, size_t size) {
    // Starts at the first write, so the time spent on reading the request and making the answer
    // does not count.
    if (!_writeDeadline) {
        _writeDeadline = Clock::now() + _allowed;
    }
    if (!is_writable()) {
        cutOffBecause("it took longer than " + allowedText() + " to take the answer");
        return -1;
    }
    // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that could end the
    // process. Fewer bytes than asked may go out; the count tells the caller.
    const ssize_t sent = send(_socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    _answered = _answered || sent > 0;
    return sent;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = askAddress(getpeername, _socket);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = askAddress(getsockname, _socket);
}

// Waits in slices so that a stop is noticed: with 120 ms left it polls for 50, 50 and 20 ms.
// Rounding up keeps a rest below 1 ms from becoming a zero timeout, which would spin. An
// interrupted poll just goes round again.
bool DeadlineStream::waitFor(short event, Clock::time_point deadline) const {
    pollfd watched{.fd = _socket, .events = event, .revents = 0};
    for (auto now = Clock::now(); now < deadline && !_stopping(); now = Clock::now()) {
        const auto slice = std::min<Clock::duration>(deadline - now, STOP_CHECK);
        const int ready =
            poll(&watched, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
        // A hang-up or an error is for the next read or write to find.
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            return true;
        }
    }
    return false;
}

std::string DeadlineStream::allowedText() const {
    return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(_allowed).count());
}

// Progress is kept between calls, so an end of headers that is split over two reads is still
// found.
void DeadlineStream::pass(std::string_view bytes) {
    for (const char byte : bytes) {
        if (_endSeen == HEADERS_END.size()) {
            return;
        }
        if (byte == HEADERS_END[_endSeen]) {
            ++_endSeen;
        } else {
            // A carriage return that breaks the match may begin a new one: in "\r\r\n" the count
            // goes 1, 1, 2, and the line has ended.
            _endSeen = byte == HEADERS_END[0] ? 1 : 0;
        }
        _lineEnded = _lineEnded || _endSeen == 2;
    }
}

// Later reasons are ignored, and a stopping server takes precedence over the reason given, since a
// wait that a stop ended looks like a timeout to the caller.
void DeadlineStream::cutOffBecause(std::string reason) {
    if (!_cutOff) {
        _cutOff = _stopping() ? "the server stops" : std::move(reason);
    }
}

} // namespace brisvale::standins
