#pragma once

#include "platform/net/HttpClient.h"

#include <deque>
#include <memory>

namespace brisvale::test {

/// A web server on loopback that gives prepared answers and remembers what it was asked.
class WebServer final {
public:
    struct Answer {
        int status = 200;
        std::string body;
        HttpHeaders headers;
    };

    WebServer();
    ~WebServer();

    std::string url(const std::string& path) const;
    /// As in "127.0.0.1:4711".
    std::string host() const { return url("").substr(std::string_view("http://").size()); }

    /// The answers to the requests for a path, in turn; the last one is repeated. Any other path is not found.
    void serve(const std::string& path, std::deque<Answer> answers);
    /// Each with its path and query as its `url`.
    std::vector<HttpRequest> requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace brisvale::test
