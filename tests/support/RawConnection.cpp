#include "support/RawConnection.h"

#include "platform/core/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace brisvale::test {
namespace {

using Clock = std::chrono::steady_clock;

bool waitFor(int socket, short event, Clock::time_point until) {
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            return true;
        }
    }
    return false;
}

} // namespace

RawConnection::RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // The system's interface takes the generic form of the address.
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) { // NOLINT(*-reinterpret-cast)
        const std::string why = std::strerror(errno);
        close(_socket);
        throw Error("cannot connect to port {}: {}", port, why);
    }
}

RawConnection::~RawConnection() {
    close(_socket);
}

bool RawConnection::send(std::string_view bytes) {
    const auto until = Clock::now() + std::chrono::seconds(1);
    while (!bytes.empty()) {
        if (!waitFor(_socket, POLLOUT, until)) {
            return false;
        }
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }
    return true;
}

std::optional<std::string> RawConnection::untilClosed(std::chrono::milliseconds within) {
    const auto until = Clock::now() + within;
    std::string received;
    std::array<char, 16384> chunk{};
    while (waitFor(_socket, POLLIN, until)) {
        const ssize_t got = recv(_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            return received;
        }
        received.append(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }
    return std::nullopt;
}

} // namespace brisvale::test
