#pragma once

#include "standins/web/http/Reply.h"
#include "standins/web/http/Request.h"

#include <functional>
#include <future>
#include <memory>

namespace httplib {
class Server;
}

namespace brisvale::standins {

/// Answers HTTP requests on threads of its own for as long as it lives. It logs no address: some carry secrets.
class HttpServer final {
public:
    static constexpr const char* LOOPBACK = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// Called from several threads at once. A `Refusal` becomes its status, and any other exception status 500.
    using Handler = std::function<Reply(const Request&)>;

    /// Throws an `Error` when it cannot listen there.
    explicit HttpServer(Handler handler, const std::string& host = LOOPBACK, int port = ANY_PORT);
    ~HttpServer();

    /// As in "http://127.0.0.1:8080".
    const std::string& url() const { return _url; }

private:
    int listen(const std::string& host, int port);

    Handler _handler;
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::future<bool> _serving;
};

} // namespace brisvale::standins
