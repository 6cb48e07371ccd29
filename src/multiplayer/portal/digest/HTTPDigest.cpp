/*
 * Carries out one exchange of at most two requests. `load` sends the bare request, and its answer
 * either ends the exchange or, with status 401, leads through `authorize` to a second request
 * whose answer always ends it. `_request` is kept in between because the second sending repeats
 * it, and `_pending` holds the request that is under way. The end is reached through `complete` or
 * `fail`.
 */
#include "multiplayer/portal/digest/HTTPDigest.h"

#include "platform/core/Digests.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/net/HttpClient.h"

namespace brisvale::multiplayer {
namespace {

constexpr int NO_ANSWER = 0;
constexpr int UNAUTHORIZED = 401;
constexpr const char* REFUSAL_TEXT = R"({"Error":"401"})";

// Status 204 completes the first attempt, for example, while 302 is reported as a failure.
bool needsNoAuthentication(int status) {
    return (status >= 200 && status <= 208) || (status >= 220 && status <= 228);
}

// A server may send several such headers, for different schemes. Those that `parse` rejects are
// skipped, so a Basic challenge after a Digest one does not displace it; of two usable ones the
// later wins.
std::optional<DigestChallenge> lastChallenge(const HttpHeaders& headers) {
    std::optional<DigestChallenge> last;
    for (const auto& [name, value] : headers) {
        if (toLower(name) == "www-authenticate") {
            if (auto challenge = DigestChallenge::parse(value)) {
                last = std::move(challenge);
            }
        }
    }
    return last;
}

HttpRequest httpRequest(const DigestRequest& request, HttpHeaders headers) {
    return {.url = request.url, .method = request.method, .headers = std::move(headers), .body = request.body};
}

} // namespace

HTTPDigest::HTTPDigest(HttpClient& http, Random& random, DigestCredentials credentials)
    : _http(http), _random(random), _credentials(std::move(credentials)) {}

void HTTPDigest::load(DigestRequest request) {
    _request = std::move(request);
    HttpHeaders headers;
    // A bare request without a body names no content type, whereas the authorized one names it in
    // either case.
    if (!_request.body.empty()) {
        headers.emplace_back("Content-Type", _request.contentType);
    }
    _pending = _http.send(httpRequest(_request, std::move(headers)),
                          [this](const HttpResponse& response) { onFirstAnswer(response); });
}

void HTTPDigest::onFirstAnswer(const HttpResponse& response) {
    // Status 0 means that no answer came, so the reason is the client's own error text.
    if (response.status == NO_ANSWER) {
        fail(response.body, response.error);
    } else if (response.status == UNAUTHORIZED) {
        authorize(response);
    } else if (needsNoAuthentication(response.status)) {
        log::debug("HTTPDigest - Request succeded on first attempt; no authentication was necessary.");
        complete(response.body);
    } else {
        fail("", fmt::format("HTTPDigest - Server responded to authorization request with a status of {}; "
                             "expected 200, 201 or 401.",
                             response.status));
    }
}

void HTTPDigest::authorize(const HttpResponse& refusal) {
    const std::optional<DigestChallenge> challenge = lastChallenge(refusal.headers);
    if (!challenge) {
        fail(refusal.body, "HTTPDigest - Server responded with a status of 401 but no usable Digest challenge.");
        return;
    }
    // Made anew for each challenge. The hexadecimal digest has no quotes or backslashes, so it can
    // go into the header unescaped.
    const std::string clientNonce = digestHex(Digest::Md5, numberText(_random.next()));
    // The authorization is computed from the method, the address and, for "auth-int", the body. It
    // therefore has to come from the same `_request` that is sent below, or the server would
    // compute another response.
    HttpHeaders headers{{"Content-Type", _request.contentType},
                        {"Authorization", digestAuthorization(*challenge, _credentials, _request, clientNonce)}};
    _pending = _http.send(httpRequest(_request, std::move(headers)),
                          [this](const HttpResponse& response) { onSecondAnswer(response); });
}

// A second 401 is not answered again, so wrong credentials end the exchange here instead of going
// round in a loop.
void HTTPDigest::onSecondAnswer(const HttpResponse& response) {
    if (response.status == 200 || response.status == 201) {
        log::debug("HTTPDigest - Authentication Succeeded: {}", response.status);
    } else if (response.status == UNAUTHORIZED) {
        log::debug("HTTPDigest - Authentication Failed: 401");
    }
    // The statuses above only choose a log line; `ok` decides the outcome.
    if (response.ok()) {
        complete(response.body);
    } else {
        // The JSON text fills in only for an answer that came with an empty body. When none came,
        // the data stays as the client gave it.
        fail(response.status != NO_ANSWER && response.body.empty() ? REFUSAL_TEXT : response.body, response.error);
    }
}

void HTTPDigest::complete(std::string data) {
    // Stored before the notice goes out, since listeners get no text with it and have to read
    // `data()`.
    _data = std::move(data);
    dispatch(COMPLETE);
}

void HTTPDigest::fail(std::string data, const std::string& reason) {
    _data = std::move(data);
    dispatch(IO_ERROR, reason);
}

} // namespace brisvale::multiplayer
