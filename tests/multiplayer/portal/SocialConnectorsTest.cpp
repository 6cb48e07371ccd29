/*
 * Tests the social connectors directly, without a facade or game server. The page's answers decide
 * who is logged in; the Facebook connector polls them with a timer, while the others take a user
 * id from the page and put it to a web server. Results arrive through noteUser and noteFriends, so
 * a test lets time pass or settles before it looks at the lists. The requests and page calls are
 * compared too, to show what was not asked.
 */
#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "kit/text/LocalizedTextUI.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/portal/PortalContext.h"
#include "multiplayer/portal/WebServer.h"
#include "multiplayer/portal/social/DeveloperApiConnector.h"
#include "multiplayer/portal/social/FacebookConnector.h"
#include "multiplayer/portal/social/SpielAffeConnector.h"
#include "support/ScriptedPage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::multiplayer {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

Value json(std::string_view text) {
    return Value::fromJson(text).value();
}

// Puts a scripted page into a test platform and collects what the callbacks deliver, with one
// entry per call, so that repeated deliveries show.
class InPage : public testing::Test, protected test::TestPlatform {
protected:
    InPage() { platform.page = &page; }

    test::ScriptedPage page;
    Value::List users;
    std::vector<Value::List> friendLists;
    ISocialConnector::UserCallback noteUser = [this](const SocialUser& user) { users.push_back(user); };
    ISocialConnector::FriendsCallback noteFriends = [this](const Value::List& list) { friendLists.push_back(list); };
};

class FacebookConnectorTest : public InPage {
protected:
    SoundManager sound{platform};
    LocalizedTextUI uiTexts{platform};
    LocalizedTextGame gameTexts{platform};
    PortalContext context{platform, sound, uiTexts, gameTexts};
    TraceManager traces{scheduler};
    ConfigManager config{traces};
    // Declared last, because it is built from the context and the configuration above.
    FacebookConnector connector{context, config};
};

TEST_F(FacebookConnectorTest, WaitsForTheLoginStatusAndFillsTheUserUp) {
    page.answer("zb_fbStatusSet", false);
    page.answer("zb_getUser", json(R"({"id": "7", "currency": {"user_currency": "EUR"}})"));
    // Null here means that the user is not known yet; the callback will bring him later.
    EXPECT_TRUE(connector.getUser(noteUser).isNull());
    connector.login(noteUser);
    pass(3000);
    EXPECT_THAT(users, IsEmpty());
    EXPECT_EQ(page.calls("zb_fb_login").size(), 1U);
    // getUser and login both wait for the status, but share one timer.
    EXPECT_EQ(scheduler.timerCount(), 1);

    page.answer("zb_fbStatusSet", true);
    pass(1000);
    // The page's record with socialOrigin added. Although two calls were waiting, it is delivered
    // once.
    const Value user = json(R"({"id": "7", "socialOrigin": "fb", "currency": {"user_currency": "EUR"}})");
    EXPECT_THAT(users, ElementsAre(user));
    EXPECT_EQ(context.fbId, "7");
    EXPECT_EQ(context.preferredCurrency, "EUR");
    // With the status set, the user is returned directly and needs no callback.
    EXPECT_EQ(connector.getUser(noteUser), user);
    EXPECT_FALSE(context.testMode);
}

TEST_F(FacebookConnectorTest, DeliversNobodyWhenThePageHasNoUserRecord) {
    page.answer("zb_fbStatusSet", true);
    // A text is no user record, even if it looks like an id.
    page.answer("zb_getUser", "7");
    EXPECT_TRUE(connector.getUser(noteUser).isNull());
    connector.login(noteUser);
    pass(1000);
    EXPECT_THAT(users, IsEmpty());
    // The status was settled, so there is nothing to poll for and the timer has to be gone.
    EXPECT_EQ(scheduler.timerCount(), 0);
    EXPECT_FALSE(context.testMode);

    // The text "true" is not the boolean. It counts as a page without a login, which turns the
    // test mode on.
    page.answer("zb_fbStatusSet", "true");
    EXPECT_TRUE(connector.getUser(noteUser).isNull());
    EXPECT_TRUE(context.testMode);
}

TEST_F(FacebookConnectorTest, WaitsForTheFriends) {
    // The list is there from the start, but must not be used before the page sets its flag. The
    // entry "junk" is no record and gets dropped.
    page.answer("zb_get_Friends", json(R"([{"id": "8"}, "junk", {"id": "9"}])"));
    // No value means that the list will come through the callback, unlike an empty list, which
    // would mean no friends.
    EXPECT_FALSE(connector.getFriends(noteFriends));
    EXPECT_FALSE(connector.getFriends(noteFriends));
    pass(1000);
    EXPECT_THAT(friendLists, IsEmpty());

    page.answer("zb_get_FriendsSet", true);
    pass(1000);
    // Two requests, one delivery, with the origin filled in.
    EXPECT_THAT(friendLists, ElementsAre(ElementsAre(json(R"({"id": "8", "socialOrigin": "fb"})"),
                                                     json(R"({"id": "9", "socialOrigin": "fb"})"))));
}

TEST_F(FacebookConnectorTest, ComposesPostsFromTheGameSettings) {
    config.setSerializedGameSettings({{"gameURL", "url"},
                                      {"gameName", "Brisvale"},
                                      {"pictureBaseURL", "base/"},
                                      {"defaultWallPostPicture", "usual"}});
    uiTexts.setLanguageTable("GUI_translations.xml");
    gameTexts.setLanguageTable(LocalizedTextGame::SHIPPED_TABLE);
    // The texts are loaded asynchronously, and the invitation below is composed from them.
    settle();
    connector.inviteFriend("8");
    // The picture is appended to the base address: "base/" and "cup.png" give "base/cup.png". The
    // empty name in the next call selects the default picture, without the base.
    connector.postToWall("message", "title", "cup.png");
    connector.postToWall("message", "title", "");
    context.mobileMode = true;
    // In mobile mode the page is not called, so four requests lead to three calls.
    connector.postToWall("message", "title", "");

    Value invitation = json(R"({"method": "feed", "to": "8", "message": "Come and play Brisvale with me!",
        "name": "Come and play Brisvale with me!", "link": "url", "picture": "usual", "caption": "Brisvale",
        "actions": {"name": "Play now!", "link": "url"}})");
    invitation.set("description", gameTexts.getText("GAME_DESCRIPTION"));
    // The message ends up as the name of the post and the title as its description.
    const Value post = json(R"({"method": "feed", "link": "url", "caption": "Brisvale", "redirect_uri": "url",
        "picture": "base/cup.png", "actions": {"name": "Play it now!", "link": "url"}, "name": "message",
        "description": "title"})");
    Value plainPost = post;
    plainPost.set("picture", "usual");
    EXPECT_THAT(page.calls("zb_postToWall"),
                ElementsAre(ElementsAre(invitation), ElementsAre(post), ElementsAre(plainPost)));
    // A text that the table lacks would be noted here.
    EXPECT_THAT(gameTexts.missingTexts(), IsEmpty());
}

class GamesPortalTest : public InPage {
protected:
    GamesPortalTest() {
        // Evaluated when a connector reads it, so both services are played by the same server.
        page.answer("getSocialGateway", server.url("/ZemSocial"));
        settings.set("portal.developerApi.host", server.host());
    }

    test::WebServer server;
};

TEST_F(GamesPortalTest, SpielAffeReadsUserAndFriendsFromTheGateway) {
    // The id contains "&" and "=", which must arrive as part of the id and not as a second origin.
    // The request therefore has "7%26origin%3Dfb".
    page.answer("zb_sa_getUser", "7&origin=fb");
    server.serve("/ZemSocial", {{200, "<u><userid>7</userid><firstname>Ada</firstname><currency>EUR</currency></u>"}});
    // The bare text between the elements is skipped, while the empty element, whatever its name,
    // becomes a friend with empty fields.
    server.serve("/ZemSocialfriends", {{200, "<l>text<f><userid>8</userid><name>Bo</name></f><g/></l>"}});
    SpielAffeConnector connector(platform);
    EXPECT_TRUE(connector.getUser(noteUser).isNull());
    settle();
    connector.getFriends(noteFriends);
    settle();
    // The user is known by now, so login delivers him again without a request or a login window.
    connector.login(noteUser);

    // Fields that the gateway leaves out are present as empty texts.
    const Value user = json(R"({"id": "7", "name": "", "gender": "", "email": "", "birthday": "", "first_name": "Ada",
        "last_name": "", "locale": "", "link": "", "picture": "", "user_currency": "EUR", "socialOrigin": "spielaffe"})");
    EXPECT_THAT(users, ElementsAre(user, user));
    EXPECT_THAT(friendLists, ElementsAre(ElementsAre(
                                 json(R"({"id": "8", "name": "Bo", "picture": "", "socialOrigin": "spielaffe"})"),
                                 json(R"({"id": "", "name": "", "picture": "", "socialOrigin": "spielaffe"})"))));
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&HttpRequest::url, "/ZemSocial?origin=spielaffe&id=7%26origin%3Dfb"),
                            Field(&HttpRequest::url, "/ZemSocialfriends?origin=spielaffe&id=7%26origin%3Dfb")));
    EXPECT_THAT(page.calls("zb_sa_login"), IsEmpty());
}

TEST_F(GamesPortalTest, SpielAffeDeliversNobodyWhenTheGatewayFails) {
    page.answer("zb_sa_getUser", "7");
    SpielAffeConnector connector(platform);
    // The first answer has a good body under a failure status, the second a good status with a
    // broken body. Either must be enough to reject it.
    for (const test::WebServer::Answer& answer :
         {test::WebServer::Answer{500, "<u><userid>7</userid></u>"}, {200, "<u>"}}) {
        server.serve("/ZemSocial", {answer});
        server.serve("/ZemSocialfriends", {answer});
        connector.getUser(noteUser);
        connector.getFriends(noteFriends);
        settle();
    }
    // A failed user request still reports, with null, whereas a failed friend request stays
    // silent.
    EXPECT_THAT(users, ElementsAre(Value(), Value()));
    EXPECT_THAT(friendLists, IsEmpty());
}

TEST_F(GamesPortalTest, SpielAffeOpensTheLoginWhenNobodyIsLoggedIn) {
    // None of these is an id: the page's words for nothing come as texts, and true is no text at
    // all.
    const Value::List answers{Value(), "undefined", "NULL", true};
    SpielAffeConnector connector(platform);
    for (const Value& answer : answers) {
        page.answer("zb_sa_getUser", answer);
        connector.getUser(noteUser);
    }
    connector.getFriends(noteFriends);
    // One null for each attempt, delivered at once, as no request is needed.
    EXPECT_EQ(users, Value::List(answers.size()));
    EXPECT_EQ(page.calls("zb_sa_login").size(), answers.size());
    // With nobody logged in the friend list is empty, and is delivered as such.
    EXPECT_THAT(friendLists, ElementsAre(IsEmpty()));
    EXPECT_EQ(http.pendingCount(), 0);
}

TEST_F(GamesPortalTest, TheDeveloperApiIsAskedUnderOurAccountAndOnlyForUsers) {
    settings.set("portal.developerApi.userName", "maker");
    // The first request is answered with a challenge, so the connector has to repeat it with
    // credentials.
    server.serve("/2.1/7", {{401, "", {{"WWW-Authenticate", "Digest realm=127.0.0.1, nonce=n"}}}, {200, "{}"}});
    MiniJuegosConnector connector(platform);
    // The id becomes one segment of the path. "undefined" and ".." cause no request: the latter
    // has no character to encode and would mean the parent folder. In the last one the slash and
    // the question mark are encoded.
    for (const char* portalUser : {"7", "undefined", "..", "../admin?all"}) {
        page.answer("zb_sa_getUser", portalUser);
        EXPECT_TRUE(connector.getUser(noteUser).isNull());
        settle();
    }
    // Only the beginning is compared, since the values after it include a computed digest.
    const auto authorization = testing::Pair("Authorization", testing::StartsWith(R"(Digest username="maker")"));
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&HttpRequest::url, "/2.1/7"), Field(&HttpRequest::headers, Contains(authorization)),
                            Field(&HttpRequest::url, "/2.1/..%2Fadmin%3Fall")));
    // Even the successful answer is not passed on as a user.
    EXPECT_THAT(users, IsEmpty());
}

} // namespace
} // namespace brisvale::multiplayer
