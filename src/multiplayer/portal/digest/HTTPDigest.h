#pragma once

#include "multiplayer/portal/digest/DigestAuthorization.h"
#include "platform/core/EventDispatcher.h"

namespace brisvale {
class HttpClient;
class Random;
struct HttpResponse;
} // namespace brisvale

namespace brisvale::multiplayer {

/// Fetches an address that is protected by Digest access authentication. The request first goes out without
/// credentials, and a second time with the answer to the server's challenge. Nothing is kept from one exchange to the
/// next.
class HTTPDigest final : public EventDispatcher {
public:
    static constexpr EventType<> COMPLETE{"complete"};
    /// Says what failed.
    static constexpr EventType<const std::string&> IO_ERROR{"ioError"};

    HTTPDigest(HttpClient& http, Random& random, DigestCredentials credentials);

    /// Ends in exactly one of the two notices, unless the next `load` calls it off.
    void load(DigestRequest request);
    /// The text of the last answer. For a refusal without one, it is a JSON error.
    const std::string& data() const { return _data; }

private:
    void onFirstAnswer(const HttpResponse& response);
    void authorize(const HttpResponse& refusal);
    void onSecondAnswer(const HttpResponse& response);
    void complete(std::string data);
    void fail(std::string data, const std::string& reason);

    HttpClient& _http;
    Random& _random;
    DigestCredentials _credentials;
    DigestRequest _request;
    std::string _data;
    Handle _pending;
};

} // namespace brisvale::multiplayer
