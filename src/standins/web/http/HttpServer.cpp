#include "standins/web/http/HttpServer.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <httplib.h>

namespace brisvale::standins {
namespace {

using Routed = httplib::Server::HandlerResponse;

constexpr std::size_t THREADS = 4;
constexpr std::size_t LARGEST_BODY = 8192;
constexpr std::size_t LONGEST_FORM_PATH = 200;

Reply answer(const HttpServer::Handler& handler, const httplib::Request& request) {
    Request::Headers headers;
    for (const auto& [name, value] : request.headers) {
        headers.emplace(toLower(name), value);
    }
    try {
        return handler(Request(request.method, request.target, std::move(headers), request.body));
    } catch (const Refusal& refusal) {
        return {refusal.status(), Reply::TEXT, refusal.what()};
    } catch (const std::exception& failure) {
        log::error("A web stand-in failed: {}", failure.what());
        return {500, Reply::TEXT, "the service failed"};
    }
}

bool postsForm(const httplib::Request& request) {
    return request.method == "POST" && request.get_header_value<std::uint64_t>("Content-Length") > 0 &&
           request.path.size() <= LONGEST_FORM_PATH;
}

} // namespace

HttpServer::HttpServer(Handler handler, const std::string& host, int port)
    : _handler(std::move(handler)), _server(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = answer(_handler, request);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    // Only a form needs the library's router, which reads the body but also runs a recursive pattern over the path.
    _server->Post(".*", serve);
    _server->set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& response) {
        if (postsForm(request)) {
            return Routed::Unhandled;
        }
        serve(request, response);
        return Routed::Handled;
    });
    _server->set_payload_max_length(LARGEST_BODY);
    _server->set_tcp_nodelay(true);
    // Stopping waits for open connections, so none is kept open.
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(1);
    _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };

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
