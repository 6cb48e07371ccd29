#include "account/partner/PartnerSignIn.h"
#include "platform/core/Strings.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace testing;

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

} // namespace
} // namespace brisvale::test
