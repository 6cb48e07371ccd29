#include "standins/web/http/HttpServer.h"

#include "platform/core/Log.h"
#include "platform/core/LogSpell.h"
#include "platform/core/Strings.h"
#include "standins/web/http/ConnectionPool.h"
#include "standins/web/http/DeadlineStream.h"

#include <httplib.h>

#include <algorithm>

namespace brisvale::standins {
namespace {

using Routed = httplib::Server::HandlerResponse;

constexpr std::size_t LARGEST_BODY = 8192;
constexpr std::size_t LONGEST_FORM_PATH = 200;
/// A spell of cut-offs ends once none has come for so long.
constexpr double QUIET_MS = 10'000;

/// Of failures that are told apart, so that each is logged once: a full disk fails every request from then on.
constexpr std::size_t MOST_FAILURES_LOGGED = 32;

void put(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// A body that is declared too large, or with a length that is no length, is refused from its headers, before any of
/// it is read or waited for.
std::optional<Reply> refusedBody(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) {
        return std::nullopt;
    }
    const std::string& length = request.get_header_value("Content-Length");
    constexpr std::size_t MOST_DIGITS = 18;
    if (length.empty() || length.size() > MOST_DIGITS ||
        !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })) {
        return Reply{Refusal::BAD_REQUEST, Reply::TEXT, "the Content-Length is no length of a body"};
    }
    if (std::stoull(length) > LARGEST_BODY) {
        return Reply{Refusal::TOO_LARGE, Reply::TEXT, fmt::format("the body is over {} bytes", LARGEST_BODY)};
    }
    return std::nullopt;
}

bool postsForm(const httplib::Request& request) {
    return request.method == "POST" && request.get_header_value<std::uint64_t>("Content-Length") > 0 &&
           request.path.size() <= LONGEST_FORM_PATH;
}

/// A short answer for a connection that is refused before it can be served, or where the library cannot answer. Sent
/// without waiting: nothing has been sent on the socket, so the system takes it whole.
void answerAtOnce(socket_t socket, std::string_view status, std::string_view text, std::string_view headers = {}) {
    const std::string answer = fmt::format(
        "HTTP/1.1 {}\r\n{}Content-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}\r\n", status,
        headers, text.size() + 2, text);
    send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

/// The status for a request that is over the budget, by how far it had come.
std::string_view statusOf(DeadlineStream::Overflow overflow) {
    switch (overflow) {
    case DeadlineStream::Overflow::RequestLine:
        return "414 URI Too Long";
    case DeadlineStream::Overflow::Headers:
        return "431 Request Header Fields Too Large";
    default:
        return "413 Payload Too Large";
    }
}

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Reads some of what has come unasked, so that closing does not reset the connection and lose the answer on its way.
void closeGently(socket_t socket) {
    constexpr int MOST_CHUNKS = 16;
    shutdown(socket, SHUT_WR);
    std::array<char, 4096> ignored{};
    for (int i = 0; i < MOST_CHUNKS && recv(socket, ignored.data(), ignored.size(), MSG_DONTWAIT) > 0; ++i) {
    }
    close(socket);
}

} // namespace

/// The library's server, where each connection carries one request and is served under the limits, so that no client
/// holds a worker for longer than the deadline.
class HttpServer::BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(const HttpLimits& limits) : _limits(limits) {
        new_task_queue = [connections = limits.connections] {
            return std::make_unique<ConnectionPool>(connections).release();
        };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (ConnectionPool::refusing()) {
            answerAtOnce(socket, "503 Service Unavailable", "the server is busy", "Retry-After: 1\r\n");
            closeGently(socket);
            return false;
        }
        DeadlineStream stream(socket, _limits.deadline, _limits.requestBytes,
                              [this] { return svr_sock_ == INVALID_SOCKET; });
        bool closedByClient = false;
        const bool served = process_request(stream, true, closedByClient, nullptr);
        if (stream.cutOff()) {
            _cutOffs.goesOn(steadyMs(), *stream.cutOff());
            if (stream.overflow() != DeadlineStream::Overflow::None && !stream.answered()) {
                answerAtOnce(socket, statusOf(stream.overflow()), *stream.cutOff());
            }
        } else {
            _cutOffs.endsIfQuiet(steadyMs());
        }
        closeGently(socket);
        return served;
    }

    HttpLimits _limits;
    LogSpell _cutOffs{"web stand-ins: cut a client off: {}", "web stand-ins: cut {} clients off in that spell",
                      QUIET_MS};
};

HttpServer::HttpServer(Handler handler, const std::string& host, int port, HttpLimits limits)
    : _handler(std::move(handler)), _server(std::make_unique<BoundedServer>(limits)) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        put(answer(request), response);
    };
    // Only a form needs the library's router, which reads the body but also runs a recursive pattern over the path.
    _server->Post(".*", serve);
    _server->set_expect_100_continue_handler([](const httplib::Request& request, httplib::Response& response) {
        constexpr int GO_ON = 100;
        const std::optional<Reply> refusal = refusedBody(request);
        if (!refusal) {
            return GO_ON;
        }
        put(*refusal, response);
        return refusal->status;
    });
    _server->set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& response) {
        if (const std::optional<Reply> refusal = refusedBody(request)) {
            put(*refusal, response);
            return Routed::Handled;
        }
        if (postsForm(request)) {
            return Routed::Unhandled;
        }
        serve(request, response);
        return Routed::Handled;
    });
    _server->set_payload_max_length(LARGEST_BODY);
    _server->set_tcp_nodelay(true);

    _url = fmt::format("http://{}:{}", contains(host, ":") ? "[" + host + "]" : host, listen(host, port));
    _serving = std::async(std::launch::async, [this] { return _server->listen_after_bind(); });
}

HttpServer::~HttpServer() {
    // A stop is lost on a server whose thread has not come to run yet.
    while (!_server->is_running() && _serving.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
    }
    _server->stop();
    _serving.wait();
}

Reply HttpServer::answer(const httplib::Request& request) {
    Request::Headers headers;
    for (const auto& [name, value] : request.headers) {
        headers.emplace(toLower(name), value);
    }
    try {
        return _handler(Request(request.method, request.target, std::move(headers), request.body));
    } catch (const Refusal& refusal) {
        return {refusal.status(), Reply::TEXT, refusal.what()};
    } catch (const std::exception& failure) {
        logFailure(failure.what());
        return {500, Reply::TEXT, "the service failed"};
    }
}

void HttpServer::logFailure(const std::string& failure) {
    const std::scoped_lock lock(_failuresMutex);
    if (_failuresLogged.size() < MOST_FAILURES_LOGGED && _failuresLogged.insert(failure).second) {
        log::error("A web stand-in failed: {}{}", failure,
                   _failuresLogged.size() == MOST_FAILURES_LOGGED ? "; no further kind of failure is logged" : "");
    }
}

int HttpServer::listen(const std::string& host, int port) {
    const auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    // The library's own options would let a second server take the same port unnoticed.
    _server->set_socket_options([listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    int bound = -1;
    if (port == ANY_PORT) {
        bound = _server->bind_to_any_port(host);
    } else if (_server->bind_to_port(host, port)) {
        bound = port;
    }
    if (bound < 0) {
        throw Error("cannot listen on {} port {}: it is in use, or no address of this machine", host, port);
    }
    // It also queues only five connections, and a sixth in the same frame would wait a second for its retry.
    ::listen(*listener, SOMAXCONN);
    return bound;
}

} // namespace brisvale::standins
