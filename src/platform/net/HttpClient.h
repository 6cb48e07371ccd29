#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisvale {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// http or https; anything else fails.
    std::string url;
    std::string method = "GET";
    /// A line break in a name or value fails the request.
    HttpHeaders headers;
    std::string body;
    /// In real time, from the start to the last byte.
    int timeoutMs = 10'000;
    std::size_t maxAnswerBytes = std::size_t{4} * 1024 * 1024;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Why the request failed, a status outside 2xx included. It never holds the address, so it may be logged.
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
    /// The first header of that name, in any case.
    std::optional<std::string> header(std::string_view name) const;
};

/// Sends requests without ever holding up a frame.
class HttpClient {
public:
    /// The answer is the callback's to keep, so that a long body can be moved on rather than copied.
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// `done` is called once, from a later poll of the scheduler, unless the handle is cancelled first.
    virtual Handle send(HttpRequest request, Callback done) = 0;
    /// Requests that have not been answered or cancelled.
    virtual int pendingCount() const = 0;

    Handle get(std::string url, Callback done) { return send({.url = std::move(url)}, std::move(done)); }
};

} // namespace brisvale
