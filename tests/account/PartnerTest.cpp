/*
 * Checks how requests to the partner service are signed, and then how partner, Facebook and device
 * logins and links behave in a started game. A login or link goes out through the manager, may
 * wait for the social network's dialog, and ends in events, in requests to the ranking service and
 * in a changed playerInfo(). The Partner fixture supplies the game and Mira's account, and its
 * identity() waits for the network before it reads the result. Much of the rest concerns overlap:
 * two attempts at once, a link during a failed login, or a logout before the answer arrives.
 */
#include "account/AccountGame.h"
#include "account/partner/PartnerSigner.h"
#include "platform/core/Digests.h"
#include "platform/core/LogCapture.h"

namespace brisvale::test {
namespace {

using namespace testing;
using standins::LocalSocialSdk;

// The digests were worked out with `printf TEXT | openssl dgst -sha1 -hmac Key12345678901` and `openssl dgst -md5`.
TEST(PartnerSigner, SignsAsOpensslDoes) {
    Settings settings;
    settings.set("partner.server", "http://partner.example");
    settings.set("partner.id", "07");
    settings.set("partner.accountName", "maker");
    settings.set("partner.accountPassword", "secretpw");
    settings.set("partner.signingKey", "Key12345678901");
    settings.set("partner.passphraseSuffix", "-suffix");
    settings.set("partner.loginFeed", "154");
    const PartnerSigner signer(settings);

    // 07makersecretpw03.02.2026 09:07:05
    const HttpRequest auth = signer.authRequest(1'770'109'625'999);
    EXPECT_EQ(auth.method, "POST");
    EXPECT_EQ(auth.url, "http://partner.example/AUTH/07/46ad949eda8f07e3fa378cff03e25e5657e13391.xml");
    // 1'770'109'625'999 ms is 09:07:05 UTC on 3 February 2026. The 999 ms are dropped, not rounded
    // up, and the header must repeat the very time that went into the digest.
    EXPECT_THAT(auth.headers, ElementsAre(Pair("clienttime", "03.02.2026 09:07:05")));

    // zoë/a b-pä&ss-suffix
    // tok3n154login=zoë/a b;passphrase=9eae...0eb0;facebookid=;firstname=;lastname=;loginmode=0;salt=12345
    const HttpRequest byPassword = signer.loginFeedRequest({"zoë/a b", "pä&ss"}, "tok3n", 12345);
    EXPECT_EQ(byPassword.method, "POST");
    // The path carries the name percent-encoded by its UTF-8 bytes, so ë becomes %C3%AB and the
    // slash %2F, while the signed text above has it raw. Likewise an empty field is NIL in the
    // path but empty in the signed text.
    EXPECT_EQ(byPassword.url, "http://partner.example/FEED/07/154/Login/zo%C3%AB%2Fa%20b"
                              "/Passphrase/9eae129dcb2692227fc4c2e78aa90eb0"
                              "/FaceBookId/NIL/Firstname/NIL/Lastname/NIL/LoginMode/0/Salt/12345.xml");
    EXPECT_THAT(byPassword.headers, ElementsAre(Pair("Content-Type", "application/x-www-form-urlencoded"),
                                                Pair("querytoken", "1359d78f12a1991b89e866ddedeb6752120e67dd")));

    // tok3n154login=;passphrase=;facebookid=1000777;firstname=;lastname=;loginmode=1;salt=0
    const HttpRequest byFacebook = signer.loginFeedRequest({"1000777", "", true}, "tok3n", 0);
    // The third credential turns the first into a Facebook id and the login mode into 1. The
    // passphrase stays empty: no digest is made of the missing password.
    EXPECT_EQ(byFacebook.url, "http://partner.example/FEED/07/154/Login/NIL/Passphrase/NIL"
                              "/FaceBookId/1000777/Firstname/NIL/Lastname/NIL/LoginMode/1/Salt/0.xml");
    EXPECT_THAT(byFacebook.headers, Contains(Pair("querytoken", "8b9f5fff2c814933160b2c8a8abf2e21afaacd77")));
}

/// A started game with nobody logged in, and one partner account.
class Partner : public AccountTest {
protected:
    // The body runs after the members below are initialised, so the game has already started and
    // the account is added to running services. Dropping the events of the start lets each test
    // compare its own from the beginning.
    Partner() {
        services.accounts().add({"mira", "open sesame", "Mira", LocalSocialSdk::userIdOf("Mira Vale")});
        game.takeEvents();
    }

    // Gives origin and social id as in quorvik:Mira, or a lone colon when nobody is logged in.
    // Because it settles first, a test may call it right after asking for a login.
    std::string identity() {
        game.settle();
        return game->playerInfo().origin + ":" + game->playerInfo().socialId;
    }

    void loginByFacebook(const std::string& name) {
        game->faceBookLogin();
        game.enterSocialName(name);
    }

    /// A login or link that is asked for, and what the player does about it afterwards, if anything.
    struct WayIn {
        const char* name;
        std::function<void()> ask;
        // Does nothing by default, for the ways in that open no dialog.
        std::function<void()> answer = [] {};
    };

    // The order matters: game refers to the object that started owns, so started must be
    // initialised first. Both come after the base class, whose home and services start() uses.
    Game started = start();
    AccountGame& game = *started;
};

TEST_F(Partner, OnlyTheRightPasswordLogsInAndNoSecretIsLogged) {
    // Made before the first attempt, so that the refused and the accepted login are both captured.
    const log::Capture log;
    game->loginAndroid("mira", "open barley");
    EXPECT_THAT(game.takeEvents(), ElementsAre("authFailed"));
    game->loginAndroid("mira", "open sesame");
    EXPECT_EQ(identity(), "quorvik:Mira");

    const std::string suffix = game.settings.text("partner.passphraseSuffix");
    // Besides the plain password and the signing key, the digest of the password as it is sent
    // must stay out of the log, and so must the request paths, which contain digests too.
    for (const std::string& secret : Lines{"open sesame", digestHex(Digest::Md5, "mira-open sesame" + suffix), "/FEED/",
                                           "/AUTH/", game.settings.text("partner.signingKey")}) {
        EXPECT_THAT(log.text(), Not(HasSubstr(secret)));
    }
}

TEST_F(Partner, AwkwardNamesSurviveTheRoundTrip) {
    // The names hold quotes and markup, characters with a meaning in addresses, letters outside
    // Latin with a surrogate pair, a parent directory, and the very word that stands for an empty
    // field. The longest has twelve UTF-16 units, just short enough for id() to return it uncut.
    for (const std::string& name : Lines{"O'Ne\"il&<b>", "a/b?c=%41+d#", "Zoë Ёж 🦜", "..", "NIL"}) {
        // One text serves as login, password and nickname, so each has to survive its own
        // encoding.
        services.accounts().add({name, name, name});
        game->loginAndroid(name, name);
        EXPECT_EQ(identity(), "quorvik:" + name);
        EXPECT_EQ(game->playerInfo().id(), name);
        EXPECT_GT(game->playerInfo().dbId, 0);
        game->logout();
    }
}

TEST_F(Partner, AFacebookUserLogsInAsTheirPartnerAccountIfTheyHaveOne) {
    // The constructor stored this user's Facebook id with Mira's account, which is why the login
    // ends under the partner's origin. Tom Reed has no such account and stays a Facebook user.
    loginByFacebook("Mira Vale");
    EXPECT_EQ(identity(), "quorvik:Mira");
    game->logout();

    loginByFacebook("Tom Reed");
    EXPECT_EQ(identity(), "fb:" + LocalSocialSdk::userIdOf("Tom Reed"));
    EXPECT_EQ(game->playerInfo().id(), "Tom Reed");
}

TEST_F(Partner, OverlappingChecksKeepTheirOwnCredentials) {
    game->loginAndroid("mira", "open sesame");
    // Asked while the first check is still under way. Its refusal must neither cancel Mira's login
    // nor be reported twice, and since the answers may come in either order, only the count is
    // checked.
    game->loginAndroid("nobody", "wrong");
    EXPECT_THAT(game.takeEvents(), Contains("authFailed").Times(1));
    EXPECT_EQ(identity(), "quorvik:Mira");
}

TEST_F(Partner, ARefusedPasswordDoesNotFallBackOnAnEarlierFacebookUser) {
    // Atomic, so that the server's handler may read it on another thread while the test changes
    // it.
    std::atomic<bool> down = true;
    const standins::HttpServer partner([&](const standins::Request&) {
        return standins::Reply{.status = down ? 503 : 200, .body = "<a><status>1</status></a>"};
    });
    partnerUrl = partner.url();
    const Game other = start();
    other->takeEvents();

    (*other)->faceBookLogin();
    other->enterSocialName("Tom");
    down = false;
    (*other)->loginAndroid("mira", "wrong");
    // A refusal by the partner lets a Facebook user log in as himself, as with Tom Reed above. If
    // Tom were still remembered from the failed attempt, the wrong password would therefore log
    // him in, and loginSuccess would appear here.
    EXPECT_THAT(other->takeEvents(), ElementsAre("authFailed", "authFailed"));
}

TEST_F(Partner, ALinkedAccountAnswersToAllItsIdentities) {
    game.loginByDevice("Pia");
    const PlayerInfo player = game->playerInfo();
    // A copy, to be compared after the links.
    const Value::Record cached = game.stored("zb_bv_user");
    game.takeEvents();
    game.takeRequests();

    game->linkAccountQuorvik("mira", "open sesame");
    EXPECT_THAT(game.takeEvents(), ElementsAre("selectClub 0", "loginSuccess", "hub:loginSuccess"));
    // Sends the new identity together with the player's existing database id, which is 1 for Pia
    // as the first player of this service.
    EXPECT_THAT(game.takeRequests().back(),
                MatchesRegex("/linkaccount\\?newsocialid=Mira&newsocialorigin=quorvik&userdbid=1&[0-9]{1,3}"));
    EXPECT_EQ(identity(), "quorvik:Mira");
    game->linkAccountFB();
    game.enterSocialName("Tom");
    EXPECT_EQ(identity(), "fb:" + LocalSocialSdk::userIdOf("Tom"));
    // Linking changes the identity in memory only. The store still holds the device login.
    EXPECT_EQ(game.stored("zb_bv_user"), cached);

    const std::vector<std::function<void()>> logins{[&] { game->loginAndroid("mira", "open sesame"); },
                                                    [&] { loginByFacebook("Tom"); },
                                                    [&] { game.loginByDevice("Pia"); }};
    // Each round starts logged out, so the equal database id can only come from the service
    // recognising the identity.
    for (const auto& login : logins) {
        game->logout();
        login();
        game.settle();
        EXPECT_EQ(game->playerInfo().dbId, player.dbId);
    }
}

TEST_F(Partner, AskingTwiceForALinkStillLinks) {
    game.loginByDevice("Pia");
    game->linkAccountFB();
    // The second request comes while the dialog of the first is open. A single entered name has to
    // end in a link, not in a login.
    game->linkAccountFB();
    game.enterSocialName("Tom");
    EXPECT_THAT(game.takeRequests().back(), StartsWith("/linkaccount?"));
}

TEST_F(Partner, AnotherPlayersAccountCannotBeLinked) {
    // Mira and Tom each log in once, so that the service knows both as players of their own before
    // Pia tries to claim them.
    game->loginAndroid("mira", "open sesame");
    game.settle();
    loginByFacebook("Tom");
    game->logout();
    game.loginByDevice("Pia");
    game.takeEvents();

    game->linkAccountQuorvik("mira", "open sesame");
    // Lets the first refusal arrive before the second link begins.
    game.settle();
    game->linkAccountFB();
    game.enterSocialName("Tom");
    EXPECT_THAT(game.takeEvents(), ElementsAre("linkRefused 3", "linkRefused 3"));
    EXPECT_THAT(identity(), StartsWith("device:Pia@"));
}

TEST_F(Partner, LinkModeEndsWithARefusedPasswordOrACancelledDialog) {
    const std::vector<std::function<void()>> attempts{[&] { game->linkAccountQuorvik("mira", "wrong"); },
                                                      [&] {
                                                          game->linkAccountFB();
                                                          game.pressControl("socialCancel");
                                                      }};
    game.loginByDevice("Pia");
    for (const auto& attempt : attempts) {
        attempt();
        game.takeRequests();
        game->logout();
        game.loginByDevice("Pia");
        // Had link mode survived the failed attempt, this login would go out as /linkaccount.
        EXPECT_THAT(game.takeRequests(), ElementsAre(StartsWith("/login?")));
    }
}

/// Each way in, from the asking to its outcome, while a device player is logged in for the links.
TEST_F(Partner, EachLoginOrLinkIsUnderWayFromTheAskingToItsOwnOutcome) {
    const std::vector<WayIn> cases{
        {"device login", [&] { game->loginbyDeviceId("Eve"); }},
        {"partner login", [&] { game->loginAndroid("mira", "open sesame"); }},
        {"refused partner login", [&] { game->loginAndroid("mira", "wrong"); }},
        {"social login", [&] { game->faceBookLogin(); }, [&] { game.enterSocialName("Tom"); }},
        {"cancelled social login", [&] { game->faceBookLogin(); }, [&] { game.pressControl("socialCancel"); }},
        {"partner link", [&] { game->linkAccountQuorvik("mira", "open sesame"); }},
        {"refused partner link", [&] { game->linkAccountQuorvik("mira", "wrong"); }},
        {"social link", [&] { game->linkAccountFB(); }, [&] { game.enterSocialName("Tom"); }},
        {"cancelled social link", [&] { game->linkAccountFB(); }, [&] { game.pressControl("socialCancel"); }},
    };
    std::vector<bool> changes;
    const Handle watch = game->loginUnderWayChanged.connect([&](bool underWay) { changes.push_back(underWay); });
    for (const WayIn& each : cases) {
        SCOPED_TRACE(each.name);
        // Gives the links a player to attach to. The changes this login causes are cleared before
        // the attempt itself.
        game.loginByDevice("Pia");
        changes.clear();
        each.ask();
        // Checked before any waiting: the state has to change with the call, not with the first
        // answer.
        EXPECT_TRUE(game->loginUnderWay());
        game.settle();
        each.answer();
        game.settle();
        EXPECT_FALSE(game->loginUnderWay());
        // One rise and one fall, even where a partner check is followed by a login at the ranking
        // service; there must be no gap between the two steps.
        EXPECT_THAT(changes, ElementsAre(true, false));
        game->logout();
    }
}

TEST_F(Partner, ALinkKeepsItsModeAndStaysUnderWayWhateverElseEnds) {
    game.loginByDevice("Pia");
    game.takeRequests();
    game->linkAccountFB();
    // A second, unrelated attempt fails while the link's dialog is still open. It may end neither
    // the link's mode nor its progress.
    game->loginAndroid("mira", "wrong");
    EXPECT_THAT(game.takeEvents(), Contains("authFailed"));
    EXPECT_TRUE(game->loginUnderWay()) << "the link still waits for the social network";

    game.enterSocialName("Tom");
    EXPECT_THAT(game.takeRequests(), Contains(StartsWith("/linkaccount?")));
    EXPECT_EQ(identity(), "fb:" + LocalSocialSdk::userIdOf("Tom"));
    // A link replaces origin and social id but keeps the displayed name.
    EXPECT_EQ(game->playerInfo().id(), "Pia");
    EXPECT_FALSE(game->loginUnderWay());
}

TEST_F(Partner, WhatALogoutLeavesOnItsWayChangesNothing) {
    // Each is answered after the logout.
    const std::vector<WayIn> cases{
        {"partner login", [&] { game->loginAndroid("mira", "open sesame"); }},
        {"device login", [&] { game->loginbyDeviceId("Eve"); }},
        {"partner link", [&] { game->linkAccountQuorvik("mira", "open sesame"); }},
        {"social link", [&] { game->linkAccountFB(); }, [&] { game.enterSocialName("Tom"); }},
    };
    for (const WayIn& each : cases) {
        SCOPED_TRACE(each.name);
        game.loginByDevice("Pia");
        game.takeEvents();
        each.ask();
        // Follows without settling, so the request is still unanswered, or the dialog still open,
        // when the player leaves.
        game->logout();
        each.answer();
        const Lines events = game.takeEvents();
        EXPECT_THAT(events, Not(Contains(AnyOf(HasSubstr("loginSuccess"), "authFailed", StartsWith("linkRefused")))));
        // The logout's own last event; nothing may be announced after it.
        EXPECT_EQ(events.back(), "selectClub -1");
        EXPECT_FALSE(game->logedIn());
        EXPECT_EQ(game->playerInfo().dbId, PlayerInfo().dbId);
        // A late answer must not write the login back, or the next start would restore it.
        EXPECT_THAT(game.stored("zb_bv_user"), IsEmpty());
        EXPECT_FALSE(game->loginUnderWay());
    }
}

} // namespace
} // namespace brisvale::test
