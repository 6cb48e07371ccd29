/*
 * Passes the game's calls on to the parts that do the work, and joins those parts to each other
 * and to the application's signals. The constructor connects the signals and asks for the
 * configuration, which arrives later through `start`. The configuration and the stage may come in
 * either order, and the later of the two sets off the restoring of the last login. The clubs do
 * not wait for a stage. All parts work on one shared context, so the service address and the
 * stage, once set there, serve them all.
 */
#include "account/WebServiceManager.h"

#include "account/login/LoginChain.h"
#include "account/ranking/ClubRankings.h"
#include "account/ranking/FamePages.h"
#include "account/social/CustomSocialConnector.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/Xml.h"
#include "platform/device/PageBridge.h"

namespace brisvale {
namespace {

std::string noTeamChosen() {
    return LocalizedTextGame::inst().getText("TEXT_NO_TEAM_CHOSEN");
}

} // namespace

// Members are made in the order of declaration and destroyed in reverse. `context` must stay ahead
// of the clubs, the fame pages and the login, which are made from it, and `social` ahead of
// `login`.
struct WebServiceManager::Parts {
    Parts(Platform& platform, LoginEventHub& hub, SocialSdk& sdk, PushService& push)
        : context{platform, hub, push}, social(platform, sdk, platform.settings.text("social.appId")) {}

    AccountContext context;
    CustomSocialConnector social;
    ClubRankings clubs{context};
    FamePages fame{context};
    LoginChain login{context, social};

    // Tells `registerStage` whether the configuration has been read; before that, the login is
    // left to `start`.
    bool started = false;
    std::string loginUrl;
    CallbackSlot<> postSuccess;
    CallbackSlot<> postSFail;
};

WebServiceManager::WebServiceManager(Platform& platform, LoginEventHub& hub, SocialSdk& social, PushService& push)
    : _parts(std::make_unique<Parts>(platform, hub, social, push)) {
    _handles += _parts->clubs.listLoaded.connect([this](const auto& clubs) { clubListLoaded.emit(clubs); });
    _handles += _parts->clubs.seasonCompleted.connect([this] { seasonCompleted.emit(); });
    _handles += _parts->fame.failed.connect([this] { famePageFailed.emit(); });
    _handles += _parts->login.linkRefused.connect([this](std::int32_t errorCode) { linkRefused.emit(errorCode); });
    _handles += _parts->login.underWayChanged.connect([this](bool underWay) { loginUnderWayChanged.emit(underWay); });
    _handles += _parts->login.completed.connect([this] { _parts->clubs.checkSeason(); });
    // The slot is chosen when the post ends, so the callback held at that moment is called, even
    // if it was set after the post began.
    _handles += _parts->social.postFinished.connect(
        [this](bool posted) { (posted ? _parts->postSuccess : _parts->postSFail).call(); });
    // A shipped file: without it the game could never connect, so a missing or damaged one ends the start.
    _handles += platform.files.load(CONFIGURATION, [this](const std::string& text) { start(text); });
}

// It is defined here because `Parts` must be complete to be deleted. `_handles` is declared after
// `_parts` and so goes first, ending the connections before the signals they belong to.
WebServiceManager::~WebServiceManager() = default;

// The address must be in the context before the clubs load or the login is checked, as requests
// fail without it. Slashes at its end are cut, so "host//" becomes "host" and a path with its own
// slash fits on.
void WebServiceManager::start(const std::string& configuration) {
    const XmlDocument document = XmlDocument::parse(configuration, CONFIGURATION);
    // A non-empty setting takes the place of the file's service address, but the file is still
    // parsed and still gives `loginUrl`.
    const std::string& replacement = _parts->context.platform.settings.text("ranking.url");
    const std::string base = replacement.empty() ? textOf(document.root().child("webserviceUrl")) : replacement;
    if (base.empty()) {
        throw Error("{}: it names no webserviceUrl", CONFIGURATION);
    }
    // Every path brings its own slash.
    _parts->context.serviceBase = base.substr(0, base.find_last_not_of('/') + 1);
    _parts->loginUrl = textOf(document.root().child("loginUrl"));
    _parts->started = true;
    _parts->clubs.load();
    // Without a stage the notices of the login would be dropped, so it waits for `registerStage`.
    if (_parts->context.stage != nullptr) {
        _parts->login.checkUserLogin();
    }
}

std::optional<std::string> WebServiceManager::socialContainer() {
    PageBridge* page = Platform::inst().page;
    if (page == nullptr) {
        return "mobile";
    }
    // No answer, an empty one and the word "undefined", as a script writes a missing value, all
    // come out as none.
    const std::string name = page->callForText("getSocialContainer").value_or("");
    return name.empty() || name == "undefined" ? std::nullopt : std::optional(name);
}

void WebServiceManager::registerStage(EventDispatcher& stage) {
    if (_parts->context.stage != nullptr) {
        return;
    }
    _parts->context.stage = &stage;
    // A player who logged in before the stage came keeps that login; it is not restored over.
    if (_parts->started && !logedIn()) {
        _parts->login.checkUserLogin();
    }
}

const std::string& WebServiceManager::loginUrl() const {
    return _parts->loginUrl;
}

const std::vector<ClubNameEntry>& WebServiceManager::clubNameList() const {
    return _parts->clubs.list();
}

std::string WebServiceManager::getClubName(std::int32_t clubId) const {
    // `find` gives null for an unknown id. The name is returned as a text of its own, so the
    // caller holds nothing of a list that may be replaced.
    const ClubNameEntry* club = _parts->clubs.find(clubId);
    return club != nullptr ? club->name() : noTeamChosen();
}

std::string WebServiceManager::getClubRawName(std::int32_t clubId) const {
    const ClubNameEntry* club = _parts->clubs.find(clubId);
    return club != nullptr ? club->rawName() : noTeamChosen();
}

const std::optional<ClubTable>& WebServiceManager::ranking() const {
    // The flag picks the season: true for the current one, false for the last.
    return _parts->clubs.table(true);
}

const std::optional<ClubTable>& WebServiceManager::rankingLastSeason() const {
    return _parts->clubs.table(false);
}

const std::optional<std::string>& WebServiceManager::seasonName(bool current) const {
    return _parts->clubs.seasonName(current);
}

bool WebServiceManager::rankingLoadError() const {
    return _parts->clubs.loadError();
}

void WebServiceManager::reloadTables() {
    _parts->clubs.reload();
}

void WebServiceManager::selectClub(std::int32_t clubId) {
    _parts->clubs.selectClub(clubId);
}

void WebServiceManager::addScore(std::int32_t points, std::int32_t distance) {
    _parts->clubs.addScore(points, distance);
}

Handle WebServiceManager::getPlayerFame(FameCallback callback, bool currentSeason, std::int32_t offset,
                                        std::int32_t count) {
    // `AROUND_PLAYER` is passed on as it is, for `FamePages` to deal with. Both rankings go
    // through the same object and differ only in the order asked for, which is why one `cancel`
    // and one `total` serve both.
    return _parts->fame.request(FamePages::Order::SeasonFame, {currentSeason, offset, count}, std::move(callback));
}

Handle WebServiceManager::getPlayerBestFame(FameCallback callback, bool currentSeason, std::int32_t offset,
                                            std::int32_t count) {
    return _parts->fame.request(FamePages::Order::BestRun, {currentSeason, offset, count}, std::move(callback));
}

void WebServiceManager::cancelFamePages() {
    _parts->fame.cancel();
}

std::int32_t WebServiceManager::totalFameEntries() const {
    return _parts->fame.total();
}

bool WebServiceManager::logedIn() const {
    return _parts->login.loggedIn();
}

bool WebServiceManager::loginUnderWay() const {
    return _parts->login.underWay();
}

const PlayerInfo& WebServiceManager::playerInfo() const {
    // This refers to the player in the shared context, so later changes show through it; copy it
    // to keep a state.
    return _parts->context.player;
}

void WebServiceManager::loginbyDeviceId(const std::string& name) {
    _parts->login.loginByDeviceId(name);
}

void WebServiceManager::faceBookLogin() {
    _parts->login.loginByFacebook();
}

void WebServiceManager::triggerQuorvikLogin() {
    // This only sends the notice and logs nobody in. Before a stage is registered it does nothing.
    _parts->context.dispatchOnStage(REQUEST_LOGINWINDOW);
}

void WebServiceManager::loginAndroid(const std::string& login, const std::string& password, bool useFacebook) {
    _parts->login.loginByPartner({login, password, useFacebook});
}

void WebServiceManager::linkAccountQuorvik(const std::string& login, const std::string& password) {
    _parts->login.linkPartner({login, password});
}

void WebServiceManager::linkAccountFB() {
    _parts->login.linkFacebook();
}

void WebServiceManager::logout() {
    _parts->login.logout();
}

Handle WebServiceManager::share(const std::string& message, const std::string& title,
                                std::function<void()> postSuccess) {
    // The callback is in place before the post starts, so an outcome that comes during the call
    // already finds it. An empty function still removes the former callback and gives an empty
    // handle. The caller must hold the handle until the post ends.
    Handle handle = _parts->postSuccess.set(std::move(postSuccess));
    _parts->social.postToWall(message, title, "");
    return handle;
}

Handle WebServiceManager::setPostSFail(std::function<void()> postSFail) {
    // `share` leaves this slot alone, so one callback set here serves any number of posts while
    // its handle lives.
    return _parts->postSFail.set(std::move(postSFail));
}

} // namespace brisvale
