/*
 * Tests the post-roll alone, without a server: when it hides and mutes the game, and which
 * referrers are spared by the whitelist. Site bundles a scripted page, a view that notes its
 * muting, and the object under test. The whitelist and the page's answers are in place before
 * loadWhitelist and start are called.
 */
#include "multiplayer/portal/PostRoll.h"

#include "support/ScriptedPage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::multiplayer {
namespace {

struct View final : Node {
    void mute(bool on) { muted = on; }

    bool muted = false;
};

struct Site : test::TestPlatform {
    Site() { platform.page = &page; }

    // Starts twice, since the first match never shows an advert. One hideGame call is enough for
    // true.
    bool showsAdverts() {
        postRoll.loadWhitelist();
        settle();
        postRoll.start(true, {});
        postRoll.start(true, {});
        return !page.calls("hideGame").empty();
    }

    test::ScriptedPage page;
    std::shared_ptr<View> view = std::make_shared<View>();
    PostRoll postRoll{platform, view};
};

TEST(PostRoll, HidesAndMutesTheGameAfterEverySecondMatchUntilTheAdvertIsOver) {
    Site site;
    int finished = 0;
    const auto count = [&] { ++finished; };
    // Without permission the match is done at once and does not count: the advert comes with the
    // second permitted start, the third in all.
    site.postRoll.start(false, count);
    site.postRoll.start(true, count);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(site.view->muted);

    site.page.answer("getAdDoneShow", "true");
    site.postRoll.start(true, count);
    site.pass(5000);
    EXPECT_THAT(site.page.calls("hideGame"), testing::ElementsAre(Value::List{""}));
    EXPECT_EQ(finished, 2) << "a text is no flag";
    EXPECT_TRUE(site.view->muted);

    site.page.answer("getAdDoneShow", true);
    // The page is polled, so the true is noticed within this half second.
    site.pass(500);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(site.view->muted);
    EXPECT_EQ(site.scheduler.timerCount(), 0);

    site.postRoll.start(true, count);
    // The count has begun anew, so this match finishes without an advert.
    EXPECT_EQ(finished, 4);
}

TEST(PostRoll, IsSparedWhereTheWhitelistSaysSo) {
    const std::string manyLetters(200'000, 'a');
    // An entry is searched for within the referrer: "club\.ex" is found in the middle, while
    // "^club" fails because the address begins with "http". An entry that is malformed or too
    // costly to evaluate is dropped, and its neighbours still count.
    const struct {
        std::string entries;
        Value referrer;
        bool adverts;
    } cases[] = {
        {"", "http://club.example/", true},
        {R"(<a>other</a><b>club\.ex</b>)", "http://club.example/", false},
        {"<a>^(?!.*club)</a>", "http://rival.example/", false},
        {"<a>^club</a>", "http://club.example/", true},
        {"<postRollDisabled>true</postRollDisabled>", {}, false},
        {"<postRollDisabled>false</postRollDisabled>", "http://club.example/?sound=false", true},
        {"<a>.*</a>", {}, true},
        {"<a>.*</a>", 7, true},
        {"<a>club(</a>", "club(", true},
        {"<a>[</a><a>club</a>", "club", false},
        {"<broken>", "club", true},
        // These would exhaust the stack or never end.
        {"<a>" + std::string(100'000, '(') + "</a>", "club", true},
        {"<a>^(a+)+$</a>", std::string(60, 'a') + "!", true},
        {"<a>(a|b)*[cd]</a>", manyLetters, true},
        {"<a>a*a*a*[cd]</a>", manyLetters, true},
        {"<a>((?1))</a>", "club", true},
        {"<a>a.*club</a>", manyLetters + "club", false},
    };
    for (const auto& [entries, referrer, adverts] : cases) {
        Site site;
        site.files.substitute("postroll_whitelist.xml", "<list><whiteList>" + entries + "</whiteList></list>");
        site.page.answer("getReferrer", referrer);
        EXPECT_EQ(site.showsAdverts(), adverts) << entries.substr(0, 60);
    }
}

TEST(PostRoll, SparesOurOwnSiteByTheShippedWhitelistAndNoneWithoutIt) {
    for (const bool missing : {false, true}) {
        Site site;
        site.page.answer("getReferrer", "https://www.brisvale.example/play");
        if (missing) {
            site.files.substitute("postroll_whitelist.xml", std::nullopt);
        }
        // With the file the site is spared; without it adverts are shown, so the expected value
        // equals missing.
        EXPECT_EQ(site.showsAdverts(), missing);
    }
}

} // namespace
} // namespace brisvale::multiplayer
