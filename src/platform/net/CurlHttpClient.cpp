/*
 * Runs HTTP requests from the scheduler's polls, through one libcurl multi handle. send() sets up
 * a Transfer with an easy handle and returns a Handle made from the Waiter that holds the
 * callback. Each poll() drops the transfers that nobody awaits, lets libcurl do what it can
 * without blocking, marks the ended ones finished and delivers their answers. A request that fails
 * before it starts takes the same path, so its callback too runs from a poll and not from within
 * send().
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace brisvale {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_HEADERS = 200;

struct CurlRelease {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Waiter final : Cancellable {
    HttpClient::Callback done;
};

bool breaksLine(std::string_view text) {
    // The length is given because the third character is a NUL, at which a plain literal would
    // end. A NUL in a request would also cut its text short where libcurl takes a C string.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool isSafe(const HttpRequest& request) {
    return !breaksLine(request.url) && !breaksLine(request.method) &&
           std::ranges::none_of(request.headers,
                                [](const auto& header) { return breaksLine(header.first + header.second); });
}

} // namespace

/// One request, from its sending until its answer is delivered or nobody waits for it.
struct CurlHttpClient::Transfer {
    Transfer(CURLM* owner, HttpRequest toSend) : multi(owner), request(std::move(toSend)) {}
    // The multi handle must let go of the easy handle before `easy` cleans it up. For a request
    // that failed before it was added, this does nothing.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void start();
    void setBodyAndHeaders();
    void finish(CURLcode result);
    void fail(std::string reason);

    bool awaited() const {
        const auto held = waiter.lock();
        return held && held->active;
    }

    static std::size_t onBody(char* data, std::size_t /*one*/, std::size_t size, Transfer* transfer);
    static std::size_t onHeader(char* data, std::size_t /*one*/, std::size_t size, Transfer* transfer);

    CURLM* multi;
    HttpRequest request;
    HttpResponse response;
    bool finished = false;
    // Weak, so that the transfer does not keep its own waiter alive: once the waiter is released
    // or inactive, awaited() is false and the next poll drops the transfer.
    std::weak_ptr<Waiter> waiter;
    // libcurl reads this list without copying it. Declared before `easy`, it is freed after it.
    std::unique_ptr<curl_slist, CurlRelease> headerList;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

struct CurlHttpClient::Transfers {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    // Declared after `multi` and so destroyed before it, since each transfer takes itself out of
    // the multi handle.
    std::vector<std::unique_ptr<Transfer>> running;
};

void CurlHttpClient::Transfer::start() {
    if (!isSafe(request)) {
        fail("the request holds a line break");
        return;
    }
    if (!contains(request.url, "://")) {
        // The library would guess a scheme and look the first word up as a host.
        fail("the address has no scheme");
        return;
    }
    // libcurl keeps pointers to this transfer, to its body and to its header list, so a Transfer
    // must not move in memory while it runs. Hence the unique_ptr in `running`.
    CURL* curl = easy.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Servers on this machine are reached directly, even when the environment names a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Covers the whole transfer, redirects included. To libcurl, 0 means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a cancelled request waits for its name look-up, and the frame with it.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // Requests are rare, and an idle connection would tie up a thread of the server.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    setBodyAndHeaders();
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        fail("the request cannot be started");
    }
}

void CurlHttpClient::Transfer::setBodyAndHeaders() {
    CURL* curl = easy.get();
    if (request.method != "GET") {
        // With the size given, a body that contains NUL bytes is sent whole. POSTFIELDS also turns
        // the request into a POST, which is why a GET skips both and its body is ignored.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST") {
        // Changes only the method's name: a PUT is otherwise sent as the POST set up above.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        // In libcurl's syntax "Name;" sends a header without a value, while "Name:" would remove
        // the header.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // Appending returns the head of the same list, so it is released first; otherwise reset()
        // would free the list it is about to hold.
        headerList.reset(curl_slist_append(headerList.release(), line.c_str()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
}

void CurlHttpClient::Transfer::finish(CURLcode result) {
    if (result != CURLE_OK) {
        // onBody and onHeader refuse data by returning 0, which libcurl reports as a write error.
        fail(result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // An answer such as 404 gets an error but keeps its status, headers and body, unlike a
    // transfer that fails.
    if (!response.ok()) {
        response.error = fmt::format("HTTP status {}", status);
    }
    finished = true;
}

void CurlHttpClient::Transfer::fail(std::string reason) {
    // Replaces the whole response, so that no part of a broken answer remains and the status is 0.
    response = {.error = std::move(reason)};
    finished = true;
}

std::size_t CurlHttpClient::Transfer::onBody(char* data, std::size_t /*one*/, std::size_t size, Transfer* transfer) {
    std::string& body = transfer->response.body;
    // Checked before appending, so the body never grows past the limit. An answer of exactly
    // maxAnswerBytes still passes.
    if (body.size() + size > transfer->request.maxAnswerBytes) {
        return 0;
    }
    body.append(data, size);
    return size;
}

std::size_t CurlHttpClient::Transfer::onHeader(char* data, std::size_t /*one*/, std::size_t size, Transfer* transfer) {
    const std::string_view line(data, size);
    HttpHeaders& headers = transfer->response.headers;
    if (line.starts_with("HTTP/")) {
        // The answer that follows a redirect.
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Status lines and the blank line that ends the headers are not stored. Only the first
        // colon divides, so "Location: a:b" gives the value "a:b".
        headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    // The 201st header of one answer ends the transfer. Those of earlier redirects do not count,
    // as they were cleared.
    return headers.size() <= MAX_HEADERS ? size : 0;
}

CurlHttpClient::CurlHttpClient(Scheduler& scheduler)
    : _transfers(std::make_unique<Transfers>()), _polling(scheduler.onPoll([this] { poll(); })) {}

// Defined here because Transfers is an incomplete type in the header.
CurlHttpClient::~CurlHttpClient() = default;

Handle CurlHttpClient::send(HttpRequest request, Callback done) {
    auto waiter = std::make_shared<Waiter>();
    waiter->done = std::move(done);
    auto transfer = std::make_unique<Transfer>(_transfers->multi.get(), std::move(request));
    transfer->waiter = waiter;
    transfer->start();
    _transfers->running.push_back(std::move(transfer));
    return Handle(std::move(waiter));
}

int CurlHttpClient::pendingCount() const {
    // Counts a finished answer until it is delivered, but not a cancelled request that still waits
    // for the next poll to remove it.
    return static_cast<int>(std::ranges::count_if(_transfers->running, &Transfer::awaited));
}

void CurlHttpClient::poll() {
    auto& running = _transfers->running;
    std::erase_if(running, [](const auto& transfer) { return !transfer->awaited(); });
    if (running.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(_transfers->multi.get(), &remaining);
    // No transfer may be destroyed inside this loop, since taking its handle out of the multi
    // handle would invalidate the message.
    while (const CURLMsg* message = curl_multi_info_read(_transfers->multi.get(), &remaining)) {
        for (const auto& transfer : running) {
            if (transfer->easy.get() == message->easy_handle) {
                transfer->finish(message->data.result);
            }
        }
    }
    deliverAnswers();
}

void CurlHttpClient::deliverAnswers() {
    // Taken out first, since a callback may send the next request.
    auto& running = _transfers->running;
    // Keeps the order of sending: with A and C finished and B still running, `running` keeps B,
    // and A is answered before C.
    const auto ended = std::ranges::stable_partition(running, [](const auto& transfer) { return !transfer->finished; });
    const std::vector answered(std::move_iterator(ended.begin()), std::move_iterator(ended.end()));
    running.erase(ended.begin(), ended.end());
    for (const auto& transfer : answered) {
        // Asked anew for each answer, because an earlier callback in this loop may have cancelled
        // a later request.
        if (const auto waiter = transfer->waiter.lock(); waiter && waiter->active) {
            const CallbackScope scope;
            waiter->active = false;
            // The callback is moved out before it runs, so it can run only once, and what it
            // captured is freed right after the call.
            std::exchange(waiter->done, {})(std::move(transfer->response));
        }
    }
}

} // namespace brisvale
