/*
 * Answers loopback requests from queues prepared per path and logs each request as it comes in.
 * One mutex guards both the queues and the log, so serve and requests may be called while an
 * answer is being given. A later serve for a path replaces what is left of its queue.
 */
#include "multiplayer/portal/WebServer.h"

#include "support/LoopbackServer.h"

#include <mutex>

namespace brisvale::test {

struct WebServer::State {
    void answer(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex;
    std::map<std::string, std::deque<Answer>> answers;
    std::vector<HttpRequest> requests;
    // Declared last, so the mutex, queues and log that its callback uses are built before it and
    // destroyed after it.
    LoopbackServer server{[this](const auto& request, auto& response) { answer(request, response); }};
};

void WebServer::State::answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    requests.push_back({.url = request.target,
                        .method = request.method,
                        .headers = {request.headers.begin(), request.headers.end()},
                        .body = request.body});
    std::deque<Answer>& queue = answers[request.path];
    // Copied, since pop_front destroys the front. With answers A and B, the first request gets A
    // and drops it; later ones get B, because a queue of one is not popped.
    const Answer next = queue.empty() ? Answer{.status = 404} : queue.front();
    if (queue.size() > 1) {
        queue.pop_front();
    }
    response.status = next.status;
    response.body = next.body;
    response.headers = {next.headers.begin(), next.headers.end()};
}

WebServer::WebServer() : _state(std::make_unique<State>()) {}

WebServer::~WebServer() = default;

std::string WebServer::url(const std::string& path) const {
    return _state->server.url(path);
}

void WebServer::serve(const std::string& path, std::deque<Answer> answers) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answers);
}

std::vector<HttpRequest> WebServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

} // namespace brisvale::test
