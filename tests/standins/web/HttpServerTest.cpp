#include "standins/web/http/HttpServer.h"

#include "platform/core/LogCapture.h"
#include "platform/core/Strings.h"
#include "support/SlowClients.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace brisvale::standins {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using test::RawConnection;
using test::SlowClients;

constexpr const char* REQUEST_LINE = "GET /hello HTTP/1.1\r\n";
/// Far longer than a served request takes, and shorter than the default deadline that a starved one waits out.
constexpr auto SOON = 5s;

/// A server that greets every request, under the limits that a test gives it, and notes the threads that answer.
class HttpServerUnderLimits : public Test {
protected:
    void serve(HttpLimits limits = {}) {
        _server.emplace(
            [this](const Request&) {
                const std::scoped_lock lock(_mutex);
                _answering.insert(std::this_thread::get_id());
                return Reply{200, Reply::TEXT, "hello"};
            },
            HttpServer::LOOPBACK, HttpServer::ANY_PORT, limits);
    }

    std::size_t answeringThreads() {
        const std::scoped_lock lock(_mutex);
        return _answering.size();
    }

    int port() const { return std::stoi(split(_server->url(), ":").back()); }

    /// The answer to a request made in one go, when it comes soon.
    std::optional<std::string> ask() {
        RawConnection connection(port());
        connection.send(std::string(REQUEST_LINE) + "Host: 127.0.0.1\r\n\r\n");
        return connection.untilClosed(SOON);
    }

private:
    std::mutex _mutex;
    std::set<std::thread::id> _answering;
    std::optional<HttpServer> _server;
};

TEST_F(HttpServerUnderLimits, AnswersAtOnceWhileSlowClientsHoldConnections) {
    serve();
    const SlowClients slow(port(), 8, REQUEST_LINE);
    EXPECT_THAT(ask(), Optional(StartsWith("HTTP/1.1 200")));
    EXPECT_EQ(slow.holding(), 8);
}

TEST_F(HttpServerUnderLimits, AnswersConnectionsThatComeOneAtATimeOnTheSameFewThreads) {
    serve();
    for (int i = 0; i < 64; ++i) {
        ASSERT_THAT(ask(), Optional(StartsWith("HTTP/1.1 200"))) << i;
    }
    // Each thread keeps some of the memory that it frees, so a light load handed round every worker would have the
    // heap grow with their number.
    EXPECT_LE(answeringThreads(), 4U);
}

TEST_F(HttpServerUnderLimits, CutsOffAClientThatTakesTooLongOrSendsTooMuch) {
    serve({.deadline = 300ms, .requestBytes = 4096});
    const std::vector<std::pair<const char*, std::string>> cases{
        {"silent", ""},
        {"a request line too long", "GET /" + std::string(8192, 'a')},
        {"headers without end", std::string(REQUEST_LINE) + std::string(8192, 'h')},
    };
    for (const auto& [name, sent] : cases) {
        RawConnection connection(port());
        connection.send(sent);
        EXPECT_THAT(connection.untilClosed(SOON), Optional(Not(HasSubstr("200")))) << name;
    }

    const SlowClients slow(port(), 3, REQUEST_LINE);
    for (const auto until = std::chrono::steady_clock::now() + SOON;
         slow.holding() > 0 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(slow.holding(), 0);
    EXPECT_THAT(ask(), Optional(StartsWith("HTTP/1.1 200")));
}

TEST_F(HttpServerUnderLimits, AnswersARequestOverItsLimitsAtOnceWithAStatusThatSaysWhy) {
    // The deadline is longer than the wait for an answer, so only one that comes at once is heard.
    serve({.deadline = 3 * SOON, .requestBytes = 4096});
    const std::string form = "POST /form HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"GET /" + std::string(5000, 'a'), "HTTP/1.1 414"},
        {std::string(REQUEST_LINE) + "X-Padding: " + std::string(5000, 'h'), "HTTP/1.1 431"},
        {form + "X-Padding: " + std::string(2000, 'h') + "\r\nContent-Length: 3000\r\n\r\n" + std::string(3000, 'b'),
         "HTTP/1.1 413"},
        {form + "Content-Length: 100000\r\n\r\n", "HTTP/1.1 413"},
        {form + "Content-Length: 100000\r\nExpect: 100-continue\r\n\r\n", "HTTP/1.1 413"},
        {form + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400"},
        {form + "Content-Length: 5 \r\n\r\n12345", "HTTP/1.1 200"},
    };
    for (const auto& [sent, status] : cases) {
        RawConnection connection(port());
        connection.send(sent);
        EXPECT_THAT(connection.untilClosed(SOON), Optional(StartsWith(status))) << sent.substr(0, 80);
    }
}

TEST_F(HttpServerUnderLimits, TurnsAConnectionAwayAtOnceWhenEveryWorkerIsBusy) {
    serve({.connections = 2});
    auto holders = std::make_optional<SlowClients>(port(), 2, REQUEST_LINE);
    EXPECT_THAT(ask(), Optional(StartsWith("HTTP/1.1 503")));

    holders.reset();
    std::optional<std::string> answer;
    for (const auto until = std::chrono::steady_clock::now() + SOON;
         !answer.value_or("").starts_with("HTTP/1.1 200") && std::chrono::steady_clock::now() < until;) {
        answer = ask();
    }
    EXPECT_THAT(answer, Optional(StartsWith("HTTP/1.1 200")));
}

TEST(HttpServer, LogsEachKindOfFailureOnce) {
    const log::Capture log;
    std::atomic<int> requests = 0;
    const HttpServer server([&](const Request&) -> Reply {
        // As a full disk fails every write from then on.
        throw std::runtime_error(++requests < 4 ? "the disk is full" : "the file is damaged");
    });
    const int port = std::stoi(split(server.url(), ":").back());

    for (int i = 0; i < 5; ++i) {
        RawConnection connection(port);
        connection.send(std::string(REQUEST_LINE) + "Host: 127.0.0.1\r\n\r\n");
        EXPECT_THAT(connection.untilClosed(SOON), Optional(StartsWith("HTTP/1.1 500"))) << i;
    }

    EXPECT_EQ(log.errors(), "A web stand-in failed: the disk is full\nA web stand-in failed: the file is damaged\n");
}

} // namespace
} // namespace brisvale::standins
