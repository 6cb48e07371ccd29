#include "account/partner/PartnerSignIn.h"
#include "platform/core/Strings.h"
#include "support/ChildProcess.h"
#include "support/SlowClients.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The real `brisvale-standins`, and the game's own client to ask it.
class StandInsProgram : public Test, public TestPlatform {
protected:
    ChildProcess::Launch with(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {STANDINS_PROGRAM, "--data-home", _home.path()});
        return {.command = std::move(arguments), .withErrors = true};
    }

    /// The exit status and the line that the program printed.
    std::pair<int, std::string> addAccount(const std::string& password) const {
        ChildProcess program(with({"add-account", "mira", "--nickname", "Mira Vale"}));
        program.writeLine(password);
        std::string line = program.readLine().value_or("");
        return {program.finish(), std::move(line)};
    }

    /// Empty when the partner does not accept the password.
    std::string nicknameFor(const std::string& password) {
        std::string nickname;
        PartnerSignIn signIn(platform);
        signIn.check({"mira", password}, [&](const PartnerSignIn::Verdict& verdict) { nickname = verdict.nickname; });
        settle();
        return nickname;
    }

    static std::string nextAddress(ChildProcess& server) { return split(server.readLine().value_or(""), " ").back(); }

    static int portOf(const std::string& address) { return std::stoi(split(split(address, "/").at(2), ":").back()); }

    TemporaryFolder _home;
};

TEST_F(StandInsProgram, ServesAnAccountAddedMeanwhileUntilItIsStopped) {
    ChildProcess server(with({"--port", "0"}));
    ASSERT_THAT(nextAddress(server), MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/QuorvikServlet"));
    settings.set("partner.server", nextAddress(server));

    EXPECT_THAT(addAccount(""), Pair(1, HasSubstr("password")));
    EXPECT_THAT(addAccount("open sesame"), Pair(0, "Added the partner account mira"));
    EXPECT_THAT(addAccount("open barley"), Pair(1, HasSubstr("taken")));
    EXPECT_EQ(nicknameFor("open sesame"), "Mira Vale");
    EXPECT_EQ(nicknameFor("open barley"), "");

    server.terminate();
    EXPECT_EQ(server.finish(), 0);
}

TEST_F(StandInsProgram, AnswersAtOnceWhileSlowClientsHoldConnectionsAndRefusesOversizedFrames) {
    ChildProcess server(with({"--port", "0"}));
    const int webPort = portOf(nextAddress(server));
    nextAddress(server);
    const int gamePort = std::stoi(split(nextAddress(server), ":").back());

    // Each sends a byte a tenth of a second, well within any timeout for reading, and never ends its request.
    const SlowClients slow(webPort, 8, "GET /QuorvikServlet/clublist HTTP/1.1\r\n");
    RawConnection normal(webPort);
    normal.send("GET /QuorvikServlet/clublist HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // As long as the server gives a slow client, which a starved server makes it wait many times over.
    EXPECT_THAT(normal.untilClosed(10s), Optional(AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("<club>"))));

    RawConnection oversized(gamePort);
    oversized.send(std::string("\x00\x02\x00\x00", 4));
    EXPECT_THAT(oversized.untilClosed(10s), Optional(HasSubstr("frame oversized: 131072 bytes, at most 65536")));

    server.terminate();
    EXPECT_EQ(server.finish(), 0);
}

} // namespace
} // namespace brisvale::test
