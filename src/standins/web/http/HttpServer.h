#pragma once

#include "standins/web/http/Reply.h"
#include "standins/web/http/Request.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace httplib {
struct Request;
} // namespace httplib

namespace brisvale::standins {

/// What one client may take of an `HttpServer`. The game's own requests are a few kilobytes, and it gives up on one
/// after ten seconds.
struct HttpLimits {
    /// Connections served at once, each on a thread of its own. One more is answered 503 at once.
    std::size_t connections = 32;
    /// For sending the whole request, and as long again for taking the whole answer.
    std::chrono::milliseconds deadline{10'000};
    /// Of request line, headers and body together.
    std::size_t requestBytes = std::size_t{64} * 1024;
};

/// Answers HTTP requests on threads of its own for as long as it lives. It logs no address: some carry secrets.
class HttpServer final {
public:
    static constexpr const char* LOOPBACK = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// Called from several threads at once. A `Refusal` becomes its status, and any other exception status 500, with
    /// a line in the log the first time that it fails so.
    using Handler = std::function<Reply(const Request&)>;

    /// Throws an `Error` when it cannot listen there.
    explicit HttpServer(Handler handler, const std::string& host = LOOPBACK, int port = ANY_PORT,
                        HttpLimits limits = {});
    ~HttpServer();

    /// As in "http://127.0.0.1:8080".
    const std::string& url() const { return _url; }

private:
    int listen(const std::string& host, int port);
    Reply answer(const httplib::Request& request);
    void logFailure(const std::string& failure);

    class BoundedServer;

    Handler _handler;
    std::unique_ptr<BoundedServer> _server;
    std::string _url;
    std::mutex _failuresMutex;
    /// Each one's message.
    std::set<std::string> _failuresLogged;
    std::future<bool> _serving;
};

} // namespace brisvale::standins
