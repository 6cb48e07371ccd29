/*
 * Tests HTTP Digest login from the inside out: first the Authorization line computed from a parsed
 * challenge, then the parser's refusals, then the whole exchange. HTTPDigest sends a request
 * plainly, answers a 401 that carries a usable challenge by repeating the request with
 * credentials, and ends in one notice, complete or error. Scripted answers cover the outcomes one
 * by one, and a lighttpd server checks the computed answer independently.
 */
#include "multiplayer/portal/Lighttpd.h"
#include "multiplayer/portal/WebServer.h"
#include "multiplayer/portal/digest/HTTPDigest.h"
#include "platform/core/Digests.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::multiplayer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* CHALLENGE = R"(Digest realm="127.0.0.1", nonce="n", qop="auth")";

std::string md5(const std::string& text) {
    return digestHex(Digest::Md5, text);
}

// User, password and client nonce are fixed, so the result depends only on the challenge and the
// request and can be compared as text.
std::string answerTo(const std::string& challenge, const DigestRequest& request = {.url = "http://r/a?b=c"}) {
    return digestAuthorization(DigestChallenge::parse(challenge).value(), {"u", "p"}, request, "c");
}

TEST(DigestAuthorization, MatchesTheWorkedExampleOfRfc2617) {
    const DigestChallenge challenge{.realm = "testrealm@host.com",
                                    .nonce = "dcd98b7102dd2f0e8b11d0f600bfb0c093",
                                    .qop = "auth",
                                    .opaque = "5ccc069c403ebaf9f0171e9517f40e41"};
    // The request names no method, so the expected response also pins the default to GET. Note
    // that qop and nc stand without quotes while the other values are quoted.
    EXPECT_EQ(digestAuthorization(challenge, {"Mufasa", "Circle Of Life"}, {.url = "/dir/index.html"}, "0a4f113b"),
              R"(Digest username="Mufasa", realm="testrealm@host.com", nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093", )"
              R"(uri="/dir/index.html", qop=auth, nc=00000001, cnonce="0a4f113b", )"
              R"(response="6629fae49393a05397450978507c4ef1", opaque="5ccc069c403ebaf9f0171e9517f40e41")");
}

TEST(DigestAuthorization, FollowsTheQualityOfProtectionOnOffer) {
    const DigestRequest post{.url = "http://r/a", .method = "POST", .body = "body"};
    // Digest input is built here by hand: the hashed credentials, the nonce, then for auth and
    // auth-int the count, client nonce and qop, and last the hashed method and path. For auth-int
    // that last hash also takes in the hash of the body.
    const std::string start = md5("u:r:p") + ":bm8=:";
    const std::string counted = start + "00000001:c:";
    const std::string plain = md5("POST:/a");
    const std::string withBody = md5("POST:/a:" + md5("body"));
    const struct {
        std::string offer;
        std::string directives;
        std::string digested;
    } cases[] = {
        {"", "", start + plain},
        {R"(, qop="auth,auth-int")", R"(qop=auth-int, nc=00000001, cnonce="c", )", counted + "auth-int:" + withBody},
        {R"(, qop="auth-int,auth")", R"(qop=auth-int, nc=00000001, cnonce="c", )", counted + "auth-int:" + withBody},
        {R"(, qop="auth, auth-int")", R"(qop=auth, nc=00000001, cnonce="c", )", counted + "auth:" + plain},
        {", qop=other", R"(qop=other, nc=00000001, cnonce="c", )", start + plain},
    };
    for (const auto& [offer, directives, digested] : cases) {
        // The tab after the comma and the nonce ending in an equals sign test the parser too:
        // blanks between directives are skipped, and the sign inside the quotes stays part of the
        // value.
        EXPECT_EQ(answerTo("Digest realm=\"r\",\t nonce=\"bm8=\"" + offer, post),
                  R"(Digest username="u", realm="r", nonce="bm8=", uri="/a", )" + directives + "response=\"" +
                      md5(digested) + "\"");
    }
}

TEST(DigestAuthorization, NamesThePathOnlyWhereTheRealmIsTheHost) {
    const struct {
        std::string realm;
        std::string url;
        std::string uri;
    } cases[] = {
        {"r", "http://r/a?b=c", "/a?b=c"},
        {"r", "http://r:81/a", "/a"},
        {"r", "http://r", "/"},
        {"r", "http://r:81?b=c", "/?b=c"},
        {"Staff only", "http://r/a?b=c", "http://r/a?b=c"},
        {"api", "http://api.example.com/x", "http://api.example.com/x"},
        {"r", "http://r.example.com:81/x", "http://r.example.com:81/x"},
        {"r", "https://s/?next=http://r/a", "https://s/?next=http://r/a"},
    };
    for (const auto& [realm, url, uri] : cases) {
        EXPECT_THAT(answerTo("Digest realm=\"" + realm + "\", nonce=n", {.url = url}), HasSubstr("uri=\"" + uri + "\""))
            << realm << " at " << url;
    }
}

TEST(DigestChallenge, RefusesWhatIsNoChallengeOrCouldBreakALine) {
    // Both realm and nonce are required, and a bare realm without a value does not count. Values
    // end up in a header line of the next request, so a carriage return, line feed or null
    // character in them has the whole challenge refused.
    const std::string refused[] = {"",
                                   "Digest",
                                   "Digest realm=r",
                                   "Digest nonce=n, ,, =, realm",
                                   "Basic realm=r, nonce=n",
                                   "Digest realm=r\r\nX-Admin: 1, nonce=n",
                                   "Digest realm=r, nonce=n\nX-Admin: 1",
                                   "Digest realm=r, nonce=n, qop=auth\rX-Admin: 1",
                                   "Digest realm=r, nonce=n, opaque=a" + std::string(1, '\0') + "b"};
    for (const std::string& header : refused) {
        EXPECT_FALSE(DigestChallenge::parse(header)) << header;
    }
}

class HTTPDigestTest : public testing::Test, protected test::TestPlatform {
protected:
    /// The notices of one exchange.
    std::vector<std::string> exchange(const DigestRequest& request, const std::string& password = "secret") {
        // The object lives for one exchange only, so its data is copied to the fixture before it
        // goes. The listeners are attached before load(), so no notice can be missed, and being
        // declared last they are released before the list they write to.
        HTTPDigest digest(http, random, {"maker", password});
        std::vector<std::string> notices;
        Handles listeners;
        listeners += digest.on(HTTPDigest::COMPLETE, [&] { notices.emplace_back("complete"); });
        listeners +=
            digest.on(HTTPDigest::IO_ERROR, [&](const std::string& why) { notices.push_back("error: " + why); });
        digest.load(request);
        settle();
        data = digest.data();
        return notices;
    }

    std::string data;
};

TEST_F(HTTPDigestTest, EndsInTheNoticeThatTheAnswersCallFor) {
    using Answer = test::WebServer::Answer;
    const Answer challenge{401, "who?", {{"WWW-Authenticate", CHALLENGE}}};
    const struct {
        // The server gives these answers in turn, one for each request.
        std::deque<Answer> answers;
        std::string notice;
        std::string data;
    } cases[] = {
        {{{201, "open"}}, "complete", "open"},
        {{{226, "open"}}, "complete", "open"},
        {{{230, "odd"}},
         "error: HTTPDigest - Server responded to authorization request with a status of 230; expected 200, 201 or "
         "401.",
         ""},
        {{{404, "gone"}}, "a status of 404;", ""},
        {{{401, "who?"}}, "no usable Digest challenge", "who?"},
        {{{401, "", {{"WWW-Authenticate", "Basic realm=r"}}}}, "no usable Digest challenge", ""},
        {{challenge, {200, "user"}}, "complete", "user"},
        {{challenge, {200, ""}}, "complete", ""},
        {{challenge, challenge}, "error: HTTP status 401", "who?"},
        {{challenge, {401, ""}}, "error: HTTP status 401", R"({"Error":"401"})"},
        {{challenge, {500, "broken"}}, "error: HTTP status 500", "broken"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.notice + " with " + each.data);
        test::WebServer server;
        server.serve("/user", each.answers);
        EXPECT_THAT(exchange({.url = server.url("/user")}), ElementsAre(HasSubstr(each.notice)));
        EXPECT_EQ(data, each.data);
        // Equal counts show that the request was repeated only after a usable challenge, and not
        // more than once.
        EXPECT_EQ(server.requests().size(), each.answers.size());
    }
    // Nothing is expected to listen on port 1. The wording of a failed connection is left open;
    // only the single error notice matters.
    EXPECT_THAT(exchange({.url = "http://127.0.0.1:1/"}), ElementsAre(testing::StartsWith("error: ")));
}

TEST_F(HTTPDigestTest, RepeatsTheRequestWithAnAnswerToTheLastDigestChallenge) {
    test::WebServer server;
    // Header names differ in case, and two of the three challenges are Digest. The nonce n
    // expected below shows that the later Digest one is answered and that the Basic one after it
    // is passed over.
    const HttpHeaders challenges{{"www-authenticate", "Digest realm=old, nonce=old"},
                                 {"WWW-Authenticate", CHALLENGE},
                                 {"WWW-Authenticate", "Basic realm=other"}};
    server.serve("/user", {{401, "", challenges}, {200, "user"}});
    exchange({.url = server.url("/user"), .method = "POST", .contentType = "text/plain", .body = "hello"});

    const std::vector<HttpRequest> requests = server.requests();
    // Stops the test here if the repeat is missing, since the lines below index the second
    // request.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_THAT(requests[0].headers, Not(testing::Contains(testing::Key("Authorization"))));
    EXPECT_EQ(requests[1].body, "hello");
    EXPECT_THAT(requests[1].headers,
                testing::IsSupersetOf<testing::Matcher<HttpHeaders::value_type>>(
                    {testing::Pair("Content-Type", "text/plain"),
                     testing::Pair("Authorization", testing::ContainsRegex(R"(nonce="n", .*cnonce="[0-9a-f]{32}")"))}));
}

TEST_F(HTTPDigestTest, IsAcceptedByLighttpdWithTheRightPasswordOnly) {
    const test::Lighttpd server("maker", "secret", "the user");
    EXPECT_THAT(exchange({.url = server.url()}), ElementsAre("complete"));
    EXPECT_EQ(data, "the user");
    // This error means that an answer was sent and turned down; without a usable challenge the
    // notice would have been a different one.
    EXPECT_THAT(exchange({.url = server.url()}, "guess"), ElementsAre("error: HTTP status 401"));
}

} // namespace
} // namespace brisvale::multiplayer
