/*
 * Keeps the pretended connection in one string that all sockets share: `feedSocket` replaces it,
 * dropping what was unread, and `read` takes bytes off its front.
 */
#include "fuzz/FedSocket.h"

#include "platform/gameserver/Socket.h"

#include <algorithm>
#include <utility>

namespace brisvale {
namespace {

std::string unread;

} // namespace

void test::feedSocket(std::string_view bytes) {
    unread = bytes;
}

namespace gameserver {

struct Socket::Native {
    std::string connectError;
};

Socket::Socket(const std::string& /*host*/, int /*port*/) : _native(std::make_unique<Native>()) {}
Socket::Socket(Socket&& other) noexcept = default;
Socket::~Socket() = default;

bool Socket::stillConnecting() {
    return false;
}

const std::string& Socket::connectError() const {
    return _native->connectError;
}

std::size_t Socket::write(std::string_view bytes) {
    return bytes.size();
}

// With five bytes unread and an `atMost` of three, two calls append three and then two; a third
// appends nothing and still returns true.
bool Socket::read(std::string& into, std::size_t atMost) {
    const std::size_t taken = std::min(atMost, unread.size());
    into.append(unread, 0, taken);
    unread.erase(0, taken);
    return true;
}

void Socket::close() {}

} // namespace gameserver
} // namespace brisvale
