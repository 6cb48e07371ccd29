/*
 * Runs non-blocking TCP over asio, both for connecting out and for listening. The constructor
 * starts a name look-up, or goes straight to the connect when the host is already an address. The
 * handlers of both run only inside `stillConnecting`, so nothing advances unless that is called
 * until it gives false. Outgoing and accepted connections meet in `finishConnecting`, which makes
 * the socket non-blocking; `write` and `read` rely on that to return at once.
 */
#include "platform/gameserver/Socket.h"

#include "platform/core/Error.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <thread>

namespace brisvale::gameserver {

using asio::ip::tcp;

struct Socket::Native {
    explicit Native(std::shared_ptr<asio::io_context> shared) : context(std::move(shared)) {}

    void connectTo(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(socket, endpoints,
                            [this](asio::error_code error, const tcp::endpoint&) { finishConnecting(error); });
    }

    void finishConnecting(asio::error_code error) {
        connecting = false;
        if (!error) {
            // This reuses `error`, so a failure here is reported as a failed connection just
            // below.
            socket.non_blocking(true, error);
        }
        if (error) {
            connectError = error.message();
            return;
        }
        // Game messages are small and must not wait for company.
        socket.set_option(tcp::no_delay(true), error);
    }

    // Declared first, so that it is there before the socket and the resolver are made from it, and
    // is let go after them.
    std::shared_ptr<asio::io_context> context;
    tcp::socket socket{*context};
    tcp::resolver resolver{*context};
    bool connecting = true;
    bool resolving = false;
    std::string connectError;
};

Socket::Socket(const std::string& host, int port)
    : _native(std::make_unique<Native>(std::make_shared<asio::io_context>())) {
    asio::error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        _native->connectTo({tcp::endpoint(address, static_cast<std::uint16_t>(port))});
        return;
    }
    _native->resolving = true;
    _native->resolver.async_resolve(
        host, std::to_string(port),
        [native = _native.get()](asio::error_code error, const tcp::resolver::results_type& found) {
            native->resolving = false;
            if (error) {
                // A failed look-up must end here too, or `connecting` would stay true for good.
                native->finishConnecting(error);
            } else {
                native->connectTo({found.begin(), found.end()});
            }
        });
}

Socket::Socket(std::unique_ptr<Native> accepted) : _native(std::move(accepted)) {}
// The `Native` keeps its address, which pending handlers hold as a raw pointer. The source is left
// with null, and only the destructor checks for that.
Socket::Socket(Socket&& other) noexcept = default;

Socket::~Socket() {
    if (!_native || !_native->resolving) {
        return;
    }
    // A name look-up cannot be called off, and its context waits for it when destroyed. That must not hold up a frame.
    try {
        // The thread has nothing to run. Destroying its closure destroys the `Native`, and the
        // wait takes place there.
        std::thread([abandoned = std::move(_native)] {}).detach();
    } catch (const std::system_error&) {
        // With no thread to be had, we have done the waiting ourselves.
    }
}

bool Socket::stillConnecting() {
    if (_native->connecting) {
        // The look-up's handler starts the connect before it returns, so the context does not run
        // out of work in between and needs no restart.
        _native->context->poll();
    }
    return _native->connecting;
}

const std::string& Socket::connectError() const {
    return _native->connectError;
}

std::size_t Socket::write(std::string_view bytes) {
    asio::error_code ignored;
    return _native->socket.write_some(asio::buffer(bytes.data(), bytes.size()), ignored);
}

bool Socket::read(std::string& into, std::size_t atMost) {
    std::array<char, 16384> chunk;
    asio::error_code error;
    // With 20000 bytes waiting, this takes 16384, then 3616, then stops at `would_block` and gives
    // true. Bytes that came before the end of the connection are appended even when the result is
    // false.
    for (std::size_t left = atMost; left > 0 && !error;) {
        const std::size_t got = _native->socket.read_some(asio::buffer(chunk, std::min(left, chunk.size())), error);
        into.append(chunk.data(), got);
        left -= got;
    }
    return !error || error == asio::error::would_block || error == asio::error::interrupted;
}

void Socket::close() {
    asio::error_code ignored;
    _native->socket.close(ignored);
}

struct Listener::Native {
    // Shared with each accepted socket, which may outlive the listener.
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor{*context};
};

Listener::Listener(const std::string& address, int port) : _native(std::make_unique<Native>()) {
    // Checked before the cast below, which would turn 65536 into 0 and so quietly take a free
    // port.
    if (port < 0 || port > UINT16_MAX) {
        throw Error("cannot listen on {}:{}: no such port", address, port);
    }
    try {
        _native->acceptor = tcp::acceptor(
            *_native->context, tcp::endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port)));
        _native->acceptor.non_blocking(true);
    } catch (const std::system_error& error) {
        throw Error("cannot listen on {}:{}: {}", address, port, error.code().message());
    }
}

Listener::~Listener() = default;

int Listener::port() const {
    return _native->acceptor.local_endpoint().port();
}

std::unique_ptr<Socket> Listener::accept() {
    auto accepted = std::make_unique<Socket::Native>(_native->context);
    asio::error_code error;
    _native->acceptor.accept(accepted->socket, error);
    // Having nobody in the queue also arrives as an error, since the acceptor does not block.
    if (error) {
        return nullptr;
    }
    accepted->finishConnecting(error);
    return std::make_unique<Socket>(std::move(accepted));
}

} // namespace brisvale::gameserver
