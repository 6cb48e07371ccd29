#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brisvale::gameserver {

/// One TCP connection. Nothing here waits: each call does what can be done at once.
class Socket final {
public:
    struct Native;

    /// Starts to connect.
    Socket(const std::string& host, int port);
    explicit Socket(std::unique_ptr<Native> accepted);
    Socket(Socket&& other) noexcept;
    ~Socket();

    /// Carries the connecting on. False once it is over, with `connectError` set if it failed.
    bool stillConnecting();
    const std::string& connectError() const;

    /// Returns how many of the bytes were taken. A broken connection takes none, and shows in `read`.
    std::size_t write(std::string_view bytes);
    static constexpr std::size_t MOST_READ = std::size_t{1024} * 1024;

    /// Appends what has arrived, up to `atMost` bytes. False once the other side is gone.
    bool read(std::string& into, std::size_t atMost = MOST_READ);
    void close();

private:
    std::unique_ptr<Native> _native;
};

/// A TCP port that takes connections.
class Listener final {
public:
    /// Port 0 takes a free one. Throws an `Error` that names the address when it cannot be had.
    Listener(const std::string& address, int port);
    ~Listener();

    int port() const;
    /// Null when nobody is waiting.
    std::unique_ptr<Socket> accept();

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

} // namespace brisvale::gameserver
