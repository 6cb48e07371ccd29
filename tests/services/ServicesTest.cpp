/*
 * Runs the device services against recording SDKs and checks which calls reach them. The fixture
 * builds and initialises the services through `restart`; a test then sets what the SDKs pretend,
 * calls a manager or emits a notice, and compares the recorded calls, the sound and the storage.
 * The records begin with what initialisation caused, so expected lists may start with calls that
 * the test body did not make.
 */
#include "kit/sound/SoundManager.h"
#include "multiplayer/model/Player.h"
#include "platform/device/Analytics.h"
#include "platform/device/GamesService.h"
#include "platform/display/Stage.h"
#include "services/DeviceServices.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct RecordedAnalytics final : Analytics {
    void setApiKey(const std::string& /*key*/) override {}
    void startSession() override { calls.emplace_back("start"); }
    void stopSession() override { calls.emplace_back("stop"); }
    void setAppVersion(const std::string& version) override { calls.push_back(version); }
    void logEvent(const std::string& name) override { calls.push_back(name); }

    Calls calls;
};

struct RecordedBanners final : BannerNetwork {
    bool supported() const override { return available; }
    void init(const AdUnit& /*banner*/) override {}
    void showBanner(Banner /*banner*/) override { calls.emplace_back("create"); }
    void setBannerVisible(bool visible) override { calls.emplace_back(visible ? "show" : "hide"); }
    void loadInterstitial(const AdUnit& /*unit*/) override { calls.emplace_back("load"); }
    bool interstitialReady() const override { return ready; }
    // When `broken`, the throw comes before the assignment, and `shown` stays as it was.
    void showInterstitial() override { shown = broken ? throw Error("broken") : true; }

    bool available = true;
    bool ready = false;
    bool broken = false;
    bool shown = false;
    Calls calls;
};

struct RecordedInterstitials final : InterstitialNetwork {
    void setRequestInterstitialsInFirstSession(bool /*request*/) override {}
    void start(const std::string& /*appId*/, const std::string& /*appSignature*/) override {}
    void cacheInterstitial(std::string_view /*location*/) override { ++cached; }
    void cacheRewardedVideo(std::string_view /*location*/) override {}
    bool hasInterstitial(std::string_view /*location*/) const override { return ready; }
    void showInterstitial(std::string_view /*location*/) override { shown = true; }

    bool ready = false;
    bool shown = false;
    int cached = 0;
};

struct RecordedGames final : GamesService {
    bool supported() const override { return true; }
    void createClient(bool /*signInAutomatically*/) override {}
    bool signedIn() const override { return online; }
    void signIn() override { calls.emplace_back("signIn"); }
    void unlockAchievement(const std::string& id) override { calls.push_back(id); }
    void showAchievements() override { calls.emplace_back("list"); }

    bool online = false;
    Calls calls;
};

struct FixedRandom final : Random {
    double next() override { return value; }

    double value = 0;
};

class Services : public testing::Test, public TestPlatform {
protected:
    Services() { restart(); }

    // Acts as a new start of the game: `emplace` destroys the old services before it builds the
    // new ones, while the storage and the recording SDKs stay. Progress carries over only through
    // the storage, and the call lists go on growing.
    void restart(const std::string& version = "1.3.0") {
        _services.emplace(_platform, _sound, _scene, DeviceSdks{_analytics, _banners, _interstitials, _games}, version);
        _services->games.init();
        _services->achievements.init();
        _services->advertising.initAdMob();
        _services->advertising.initChartBoost();
        _services->rater.init();
    }

    std::string serviceId(const char* achievement) {
        return _services->achievements.getAchievementById(achievement)->androidId;
    }

    // Stands before `_platform`, which is built with it. A value set later in a test decides the
    // next draw.
    FixedRandom _draw;
    Platform _platform{{scheduler, _draw, files, settings, storage, http, audio, device}};
    SoundManager _sound{_platform};
    Stage _scene{100, 100};
    RecordedAnalytics _analytics;
    RecordedBanners _banners;
    RecordedInterstitials _interstitials;
    RecordedGames _games;
    // Declared last and so destroyed first, while the SDKs that it was given still exist.
    std::optional<DeviceServices> _services;
};

TEST_F(Services, AnalyticsSessionsFollowTheForegroundAndTheOptOut) {
    TrackingManager& tracking = _services->tracking;
    tracking.startSession();
    EXPECT_THAT(_analytics.calls, IsEmpty());

    tracking.init();
    tracking.gameLaunched();
    tracking.startSession();
    // After the opt-out only a single `stop` is recorded: the event, the end and the new start
    // leave no trace. The start before `init` left none either.
    tracking.setTrackingEnabled(false);
    tracking.howto();
    tracking.endSession();
    tracking.startSession();
    EXPECT_THAT(_analytics.calls, ElementsAre("start", "1.3.0", "gameLaunched", "stop"));
}

TEST_F(Services, TheDrawAndReadinessChooseTheNetwork) {
    struct Case {
        bool firstReady, secondReady;
        double draw;
        bool first, second;
    };
    // A draw up to 0.5 prefers the second network, a higher one the first. In the third case the
    // draw of 0 prefers the second, which is not ready, so the first steps in. There is no such
    // fallback the other way: with 0.7 and only the second ready, nothing is shown.
    for (const Case& test : {Case{true, true, 0.5, false, true}, Case{true, true, 0.51, true, false},
                             Case{true, false, 0, true, false}, Case{false, true, 0.7, false, false}}) {
        _banners.ready = test.firstReady;
        _interstitials.ready = test.secondReady;
        _draw.value = test.draw;
        // The advert of an earlier case may have left the sound muted.
        _sound.setMute(false);

        const Handle advert = _services->advertising.showInterstitial([] {});

        // `exchange` also clears the flag for the next case.
        EXPECT_EQ(std::exchange(_banners.shown, false), test.first);
        EXPECT_EQ(std::exchange(_interstitials.shown, false), test.second);
        EXPECT_EQ(advert.active(), test.first || test.second);
        EXPECT_EQ(_sound.mute(), advert.active());
    }
}

TEST_F(Services, ADismissalUnmutesCallsBackOnceAndPreparesTheNextAdvert) {
    int dismissals = 0;
    _interstitials.ready = true;
    const Handle advert = _services->advertising.showInterstitial([&] { ++dismissals; });
    _scene.stop();

    // Both networks report a dismissal although only one advert was shown, and the callback must
    // still run just once.
    _interstitials.notice.emit(InterstitialNetwork::Notice::InterstitialDismissed);
    _banners.notice.emit(BannerNetwork::Notice::ScreenDismissed);

    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(_sound.mute());
    EXPECT_TRUE(_scene.started());
    EXPECT_EQ(_interstitials.cached, 2);
    EXPECT_THAT(_banners.calls, ElementsAre("load", "load"));
}

TEST_F(Services, ABrokenOrUnsupportedNetworkShowsNothing) {
    // The draw of 0 prefers the other network, which is not ready, so the choice falls to this
    // one. Its exception must not leave the service, and the sound must not stay muted.
    _banners.ready = _banners.broken = true;
    EXPECT_FALSE(_services->advertising.showInterstitial([] {}).active());
    EXPECT_FALSE(_sound.mute());
    _services->advertising.showSmartBanner();
    _services->advertising.destroyAd();
    _services->advertising.showSmartBanner();

    _banners.available = false;
    restart();
    _services->advertising.showSmartBanner();
    // `destroyAd` only hides the banner, so the next `showSmartBanner` shows it again instead of
    // creating a second one. The restart without support adds nothing, not even a `load`.
    EXPECT_THAT(_banners.calls, ElementsAre("load", "create", "hide", "show"));
}

TEST_F(Services, LaunchesAreCountedAnewOnceAnotherVersionWasRated) {
    _services->rater.triggerImportantEvent();
    _services->rater.triggerRating();
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=example.brisvale.game&reviewId=0"));
    EXPECT_EQ(storage.encryptedItem("zb_bv_ratingReward"), Value(Value::Record{{"ratedVersion", "1.3.0"}}).serialize());

    // The fixture made the first launch, so the same version now stands at two launches and one
    // event. Version 1.4.0 differs from the rated one, and its own launch is counted as the first.
    restart();
    EXPECT_EQ(std::pair(_services->rater.launches(), _services->rater.events()), std::pair(2, 1));
    restart("1.4.0");
    EXPECT_EQ(std::pair(_services->rater.launches(), _services->rater.events()), std::pair(1, 0));
}

TEST_F(Services, AchievementsAreRestoredAndUnlockedAtTheNextSignIn) {
    // An entry without a number and one with an unknown name must not keep the later ones from
    // being read: `fame25000` is restored as 24000 and grows to 24999.5.
    storage.store("bris_achievements").save("progress", "run1000:1000#junk#other:3#fame25000:24000#taunt:x");
    restart();
    _services->achievements.increaseProgress("fame25000", 999.5);
    EXPECT_THAT(storage.store("bris_achievements").get("progress").asText(),
                testing::StartsWith("run1000:1000#run2500:0#run5000:0#fame25000:24999.5#"));

    // Offline, the request for the list leads to a sign-in, and it outlasts the failed attempt.
    // Success brings the list first, then the unlock of the restored `run1000`. `fame25000` is
    // still half a point short and follows once it reaches 25000.5.
    _services->achievements.showAchievement();
    _games.signInFailed.emit("no network");
    _games.online = true;
    _games.signInSucceeded.emit();
    _services->achievements.increaseProgress("fame25000", 1);

    EXPECT_THAT(_games.calls, ElementsAre("signIn", "list", serviceId("run1000"), serviceId("fame25000")));
}

TEST_F(Services, AMatchBeginsWithoutPointsUnderThePlayersFirstName) {
    DataManager& data = _services->data;
    // Only the points are reset by `addMe`; the 3 in `meCanons` must survive.
    data.mePoints = data.meCanons = 3;
    const auto player = multiplayer::Player::createNewOfflinePlayer(Value::Record{});
    player->setDisplayName("Ada King Lovelace");

    data.addMe(player);

    EXPECT_EQ(data.meDisplayName(), "Ada");
    EXPECT_EQ(std::pair(data.mePoints, data.meCanons), std::pair(0, 3));
}

} // namespace
} // namespace brisvale::test
