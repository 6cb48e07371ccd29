/*
 * Takes the run's values from `DataManager` when it is made, and plays out the result once it is
 * on the stage. The score is submitted and the record compared right away, then timers lead
 * through the record mark, if there is one, to the count-up, whose end reports the fame to the
 * player's club. Each timer and listener is kept in `_whileShown`, and `dispose` cancels them
 * together with the count-up, since their callbacks use this screen.
 */
#include "screens/ResultScreen.h"

#include "account/WebServiceManager.h"
#include "kit/buttons/BtnBase.h"
#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/storage/Storage.h"
#include "screens/GameContainer.h"
#include "screens/MenuStyle.h"
#include "screens/result/ShareOffer.h"
#include "screens/tables/ClubHighScoreTableScene.h"
#include "services/AchievementManager.h"
#include "services/AdvertisementManager.h"
#include "services/DataManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

/// Before the record mark, and before the count-up.
constexpr double PAUSE_MS = 2000;
constexpr double MARK_FRAMES_PER_SECOND = 30;

Scheduler& scheduler() {
    return Platform::inst().scheduler;
}

} // namespace

// `_fame` is summed from the three fields before it, so they must stay declared ahead of it. A run
// of 1200 m with 30 stunts and 45 coins gives 1275.
ResultScreen::ResultScreen()
    : BasicScreen("ResultScreen", ScreenIds::RESULTSCREEN),
      _distance(DataManager::inst().meDistance),
      _stunts(DataManager::inst().meStunts),
      _coins(DataManager::inst().mePoints),
      _fame(wrappingAdd(_distance, wrappingAdd(_stunts, _coins))) {
    TrackingManager::inst().trackIVW(0, "dovirizudurizir_spielergebnis");
}

void ResultScreen::drawMenu() {
    menu::addBackground(menuLayer(), "BackResult");
    menu::addImage(menuLayer(), "HeadLine", {180, 176}, 0.48);
    const auto table = ClubHighScoreTableScene::inst();
    table->setPosition(226, 400);
    menuLayer().addChild(table);
    // The offer gets the same fame and distance that `addScore` submits.
    menuLayer().add<ShareOffer>(_fame, _distance)->setPosition(226, 1168);
}

void ResultScreen::onAddedToStage() {
    AdvertisementManager::inst().showSmartBanner();
    BasicScreen::onAddedToStage();
    // A frame later, so that the club table has been filled with the points from before the run.
    _whileShown += scheduler().after(0, [this] { WebServiceManager::inst().addScore(_fame, _distance); });

    AchievementManager& achievements = AchievementManager::inst();
    for (const std::string_view id : {"run1000", "run2500", "run5000"}) {
        achievements.setProgress(id, _distance);
    }
    achievements.setProgress("taunt", _stunts);

    // The fields show the final values at once, and the count-up takes over the lower three later.
    part<TextField>("mainScreenTxt")->setText(fmt::format("{}m", _distance));
    part<TextField>("meDistance")->setText(std::to_string(_distance));
    part<TextField>("meStunts")->setText(std::to_string(_stunts));
    part<TextField>("mePoints")->setText(std::to_string(_coins));

    // `updateRecord` also fills in the old record and saves the new one, so it must run exactly
    // once for each run.
    if (updateRecord()) {
        _whileShown += scheduler().after(PAUSE_MS, [this] { stampRecordMark(); });
    } else {
        _whileShown += scheduler().after(PAUSE_MS, [this] { startCountUp(); });
    }
    _whileShown += part("BtnMainMenu_ResultScreen")->on(BtnBase::CLICKED, [] { GameContainer::inst().gotoMainMenu(); });
    SoundManager::inst().playSound("Snd_CountDone");
}

void ResultScreen::dispose() {
    _whileShown.cancel();
    // Its completion callback holds `this`, so it must not run on after the screen has gone.
    _countUp.reset();
    AdvertisementManager::inst().destroyAd();
}

bool ResultScreen::updateRecord() {
    Store& store = Platform::inst().storage.store("lastRecord");
    const std::int32_t oldRecord = store.get("record").asInt();
    // Shows the record from before this run, even when the run has just beaten it.
    part<TextField>("lastBestTxt")->setText(fmt::format("{}m", oldRecord));
    // Equalling the record does not count: after 1000 m, another 1000 m leaves it as it was, and
    // 1001 m replaces it.
    if (oldRecord >= _distance) {
        return false;
    }
    store.save("record", _distance);
    return true;
}

void ResultScreen::stampRecordMark() {
    SoundManager::inst().playSound("Snd_NewRecord");
    const auto mark = part<LayoutClip>(LocalizedTextGame::inst().language() == "de" ? "recordeMark" : "recordeMark_en");
    // The first frame is empty, and the last one stays.
    const int steps = mark->numFrames() - 2;
    mark->showFrame(2);
    _whileShown += Display::inst().scene().animationClock().start(
        {.seconds = steps / MARK_FRAMES_PER_SECOND,
         .onUpdate = [mark, steps](double progress) { mark->showFrame(2 + toInt(progress * steps)); }});
    // The pause runs from the start of the mark's animation, not from its end. A record run thus
    // counts up about 4 seconds after the screen appears, any other after 2.
    _whileShown += scheduler().after(PAUSE_MS, [this] { startCountUp(); });
}

void ResultScreen::startCountUp() {
    // The phases carry the same three values that make up `_fame`.
    std::vector<CountUp::Phase> phases{{part<TextField>("meDistance"), _distance, 2, 0},
                                       {part<TextField>("meStunts"), _stunts, 0.5, 0.1},
                                       {part<TextField>("mePoints"), _coins, 1, 0.1}};
    _countUp = std::make_unique<CountUp>(std::move(phases), part<TextField>("totalTxt"), [this] { onCountedUp(); });
}

void ResultScreen::onCountedUp() {
    SoundManager::inst().playSound("Snd_NewRecord");
    const std::int32_t club = WebServiceManager::inst().playerInfo().club;
    // Without a club there is no table entry to raise, and the fame achievements below are skipped
    // as well.
    if (club <= 0) {
        return;
    }
    Display::inst().classic().dispatch(ClubAddScoreEvent::SCOREADD, {club, _fame});
    for (const std::string_view id : {"fame25000", "fame100000", "fame500000"}) {
        // These goals grow by each run's fame, while the distance goals in `onAddedToStage` are
        // given the value of a single run.
        AchievementManager::inst().increaseProgress(id, _fame);
    }
}

} // namespace brisvale
