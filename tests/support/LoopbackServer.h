#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace brisvale::test {

/// An HTTP server on a free loopback port that hands every GET and POST to one function, on threads of its own.
/// Link PkgConfig::httplib.
class LoopbackServer final {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        _server.Get(".*", handler).Post(".*", handler);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    std::string url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

} // namespace brisvale::test
