#include "fuzz/FedSocket.h"

#include "platform/gameserver/Socket.h"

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

bool Socket::read(std::string& into) {
    into += std::exchange(unread, {});
    return true;
}

void Socket::close() {}

} // namespace gameserver
} // namespace brisvale
