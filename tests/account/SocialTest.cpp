/*
 * Tests social login and post sharing by operating their dialogs as a player would. The first
 * fixture puts a connector on a local SDK that draws on the test display, so a login runs from
 * connector.login through typed text and Enter to the callback and the encrypted storage. Sharing
 * is tested on a whole account game by pressing the dialog's controls. Callbacks that must stay
 * silent call FAIL, so reaching the wrong listener fails the test.
 */
#include "account/AccountGame.h"
#include "account/social/CustomSocialConnector.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brisvale::test {
namespace {

using namespace testing;

class Social : public Test, public TestDisplay {
protected:
    // Needs a dialog that connector.login has already opened. Two frames pass before it returns,
    // so callers can check the outcome at once.
    void logIn(const std::string& name) {
        display.typeText(name);
        display.pressKey(Key::Enter);
        frames(2);
    }

    // Declared before the connector, which is built from it: members are initialised in order of
    // declaration.
    standins::LocalSocialSdk sdk{platform, display};
    CustomSocialConnector connector{platform, sdk, "1"};
};

TEST_F(Social, OnlyTheLatestCallbackGetsTheCompletedUser) {
    std::vector<SocialUser> users;
    connector.login([](const SocialUser&) { FAIL() << "replaced"; });
    connector.login([&](const SocialUser& user) { users.push_back(user); });
    // The blank is submitted first and the dialog stays open for another try, since the next name
    // goes through without a new login call.
    logIn(" ");
    EXPECT_THAT(users, IsEmpty()) << "a blank name is no name";
    logIn("Mira Vale");

    ASSERT_EQ(users.size(), 1U);
    // A superset match, so the record may hold further fields. Only the name was typed: first_name
    // is its first word, and the rest is filled in.
    EXPECT_THAT(users[0].asRecord(), IsSupersetOf(Value::Record{{"name", "Mira Vale"},
                                                                {"first_name", "Mira"},
                                                                {"gender", "m"},
                                                                {"email", ""},
                                                                {"birthday", "01/01/1900"},
                                                                {"socialOrigin", "fb"}}));
    EXPECT_EQ(display.classic().numChildren(), 0);
}

TEST_F(Social, TheUserIsKeptUntilTheLogout) {
    storage.setEncryptedItem("hw_users", Value(Value::List{Value::Record{{"name", "Old"}}}).serialize());
    EXPECT_EQ(connector.getUser({})["name"], "Old");
    connector.login({});
    logIn("Mira");
    // A second connector has to find the user too, so the record cannot live in the first one
    // alone.
    EXPECT_EQ(CustomSocialConnector(platform, sdk, "1").getUser({})["name"], "Mira");

    // With the stored list already gone, a null user after the logout shows that nothing else
    // still supplies one.
    storage.removeEncryptedItem("hw_users");
    connector.logout();
    EXPECT_TRUE(connector.getUser({}).isNull());
    EXPECT_FALSE(sdk.sessionOpen());
}

TEST_F(Social, ADialogCoversTheGameUntilTheBackKeyCancelsIt) {
    const auto game = display.classic().add<Quad>(100, 100);
    connector.login([](const SocialUser&) { FAIL() << "cancelled"; });
    // The point lies inside the 100 by 100 quad, so finding another node there means that
    // something covers it.
    EXPECT_NE(display.nodeAt({5, 5}), game.get());
    const Handle gameKeys = device.keyPressed.connect([](DeviceKey) { FAIL() << "the key was the dialog's"; });
    device.pressKey(DeviceKey::Back);
    frames(2);
    EXPECT_EQ(display.nodeAt({5, 5}), game.get());
}

using Sharing = AccountTest;

TEST_F(Sharing, ReportsAPostOrItsAbsenceToWhoeverStillListens) {
    const Game started = start();
    AccountGame& game = *started;
    Lines outcomes;
    const Handle failure = game->setPostSFail([&] { outcomes.emplace_back("cancelled"); });
    for (const char* button : {"socialCancel", "socialShare"}) {
        const Handle success = game->share("I won", "Brisvale", [&] { outcomes.emplace_back("posted"); });
        game.pressControl(button);
    }
    // Cancelling the handle drops the listener but leaves the dialog open, so the post below goes
    // out unheard.
    game->share("I won", "Brisvale", [&] { outcomes.emplace_back("too late"); }).cancel();
    game.pressControl("socialShare");
    EXPECT_THAT(outcomes, ElementsAre("cancelled", "posted"));
}

} // namespace
} // namespace brisvale::test
