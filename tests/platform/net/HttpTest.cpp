/*
 * Sends requests to a small server on the loopback address and checks answers, failures and
 * cancelling. The server runs beside the test and echoes method, parameter, body and one header,
 * while certain paths delay, redirect or fail. Answers arrive through callbacks once the platform
 * is run, so the helper sends, lets things settle and returns what came.
 */
#include "platform/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <future>

namespace brisvale::test {
namespace {

class Http : public testing::Test, public TestPlatform {
protected:
    // Lets the handlers that still wait on /slow finish. This has to happen before the members are
    // destroyed, or the server could not come to an end.
    void TearDown() override { _release.set_value(); }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        const Handle handle = http.send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // The callback must not run inside send, because callers would not have their handle yet.
        EXPECT_FALSE(answer) << "answered before send returned";
        settle();
        // Throws if no answer came, which fails the test instead of returning an empty response.
        return answer.value();
    }

    void serve(const httplib::Request& request, httplib::Response& response) const {
        if (request.path == "/slow") {
            _released.wait();
        } else if (request.path == "/file") {
            response.set_redirect("file:///etc/passwd");
        } else if (request.path == "/missing") {
            response.status = 404;
        }
        response.set_header("X-Echo", request.get_header_value("X-Note"));
        response.set_content(request.method + " " + request.get_param_value("name") + request.body, "text/plain");
    }

    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    // Declared last, so it is destroyed first, while the future that its handlers wait on still
    // exists.
    LoopbackServer _server{[this](const auto& request, auto& response) { serve(request, response); }};
};

TEST_F(Http, CarriesQueriesHeadersAndBodies) {
    // Holds characters that have a meaning in a query, a space and a letter outside ASCII. They
    // come back unchanged only if they are escaped on the way out.
    const std::string name = "a&b=c/ü +\"";
    EXPECT_EQ(fetch({.url = _server.url("/?" + queryString({{"name", name}}))}).body, "GET " + name);

    const HttpResponse posted =
        fetch({.url = _server.url(), .method = "POST", .headers = {{"X-Note", "n"}}, .body = "b"});
    EXPECT_TRUE(posted.ok());
    EXPECT_EQ(posted.body, "POST b");
    // The server wrote "X-Echo", so header names are found regardless of case.
    EXPECT_EQ(posted.header("x-echo"), "n");

    // An error status is still an answer: it keeps its number, unlike the failures below, which
    // have status 0.
    const HttpResponse missing = fetch({.url = _server.url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
}

TEST_F(Http, FailsWithAReasonThatLeavesTheAddressOut) {
    // In order: a scheme that is not HTTP, a redirect to such a scheme, a port where nobody is
    // expected to listen, a time limit that runs out, an answer of 10 bytes where 5 are allowed,
    // and a header value with a line break.
    const std::vector<HttpRequest> requests{
        {.url = "file:///etc/passwd?secret"},
        {.url = _server.url("/file?secret")},
        {.url = "http://127.0.0.1:1/?secret"},
        {.url = _server.url("/slow?secret"), .timeoutMs = 50},
        {.url = _server.url("/?name=secret"), .maxAnswerBytes = 5},
        {.url = _server.url("/?secret"), .headers = {{"X-Note", "a\r\nX-Other: b"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        // Also holds for the answer that grew too long: the part already received is not handed
        // over.
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
        EXPECT_THAT(response.error, testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(Http, FramesGoOnWhileItWaitsAndADroppedRequestNeverAnswers) {
    Handle slow = http.get(_server.url("/slow"), [](const HttpResponse&) { ADD_FAILURE(); });
    // The server holds its answer back until TearDown, so the request is certain to be pending
    // after these frames.
    frames(10);
    EXPECT_EQ(http.pendingCount(), 1);

    slow.cancel();
    // Works although /slow is still being held, so the dropped request blocks neither the client
    // nor its settling. Its callback would report a failure if it were ever called.
    EXPECT_TRUE(fetch({.url = _server.url()}).ok());
}

} // namespace
} // namespace brisvale::test
