/*
 * Runs the portal's session: it picks a social connector, gets the user from it, connects that
 * user and hands the friends to a FriendsController. The connector may deliver user and friends at
 * once or through a callback, and both ways lead to setUser and setFriends. An app uses the
 * connector that the context supplies, while a page names its container and gets the matching one.
 * The stored user is what reconnect works with.
 */
#include "multiplayer/portal/Main.h"

#include "kit/sound/SoundManager.h"
#include "kit/text/Localization.h"
#include "multiplayer/Connector.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/Player.h"
#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/model/ServerManager.h"
#include "multiplayer/model/TraceManager.h"
#include "multiplayer/portal/APIManager.h"
#include "multiplayer/portal/PortalLanguage.h"
#include "multiplayer/portal/social/DeveloperApiConnector.h"
#include "multiplayer/portal/social/FacebookConnector.h"
#include "multiplayer/portal/social/FriendsController.h"
#include "multiplayer/portal/social/SpielAffeConnector.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/Xml.h"
#include "platform/device/Device.h"
#include "platform/device/PageBridge.h"
#include "platform/net/HttpClient.h"

namespace brisvale::multiplayer {
namespace {

std::unique_ptr<ISocialConnector> makePageConnector(PortalContext& context, Connector& connector) {
    const std::optional<std::string> container = HostingPage(context.platform).name("getSocialContainer");
    if (container == "spielaffe") {
        return std::make_unique<SpielAffeConnector>(context.platform);
    }
    if (container == "mj") {
        return std::make_unique<MiniJuegosConnector>(context.platform);
    }
    if (container == "aol") {
        return std::make_unique<AOLConnector>(context.platform);
    }
    // This is also reached when the page gives no name, since an empty optional equals none of the
    // texts above.
    return std::make_unique<FacebookConnector>(context, connector.configManager());
}

/// Loads a file of the web or of the game. Nothing is called when that fails.
Handle loadQuietly(Platform& platform, const std::string& address, Files::Loaded loaded) {
    // The prefix alone decides: "sfs-config.xml" has neither, so it is read through files and not
    // over HTTP.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        return platform.files.load(address, std::move(loaded), [](const Error&) {});
    }
    return platform.http.get(address, [loaded = std::move(loaded)](const HttpResponse& response) {
        if (response.ok()) {
            loaded(response.body);
        }
    });
}

/// A callback to a method of the root that does nothing once the root is gone.
template <typename Argument>
auto whileAlive(std::weak_ptr<Main*> root, void (Main::*method)(const Argument&)) {
    // The shared pointer holds the root's address, not the root itself. Locking it shows whether
    // the root still exists but does not prolong its life.
    return [root = std::move(root), method](const Argument& argument) {
        if (const std::shared_ptr<Main*> alive = root.lock()) {
            ((*alive)->*method)(argument);
        }
    };
}

} // namespace

Main::Main(PortalContext& context, Connector& connector, GameView gameView)
    : _context(context), _conn(connector), _page(context.platform), _postRoll(context.platform, gameView) {
    // Set first, since checking the user calls the host, which may ask for the root.
    context._guiRoot = _self;
    applyStartLanguage(context);
    addChild(gameView.node());
    // friendsController dereferences _friends without a check, so there must be a controller
    // before checkUser below can reach the host.
    expectFriends();
    if (!context.mobileMode) {
        _pageConnector = makePageConnector(context, connector);
        // A plain pointer serves both modes: on a page _pageConnector owns the object, and in an
        // app checkAppUser points it at the context's connector.
        _socialConnector = _pageConnector.get();
    }
    // By now the page's connector must have been chosen, since checkUser may ask it for the user.
    if (!connector.offlineModePossible()) {
        checkUser();
    }
    connector.traceManager().setGlobalTraceLevel(TraceManager::DEBUG);
    connector.traceManager().setLocalTraceLevel(TraceManager::NONE);
    loadZone();
    if (context.testMode) {
        loadTestUsers();
    }
    if (!context.mobileMode && _page.available()) {
        _postRoll.loadWhitelist();
    }
}

Main::~Main() = default;

Main* Main::inst() {
    const APIManager* facade = APIManager::inst();
    // A facade is found only through an existing context, so this test also covers the use of
    // PortalContext::inst.
    return facade != nullptr ? PortalContext::inst().guiRoot() : nullptr;
}

TraceManager* Main::traceManager() {
    const Main* root = inst();
    return root != nullptr ? &root->conn().traceManager() : nullptr;
}

FriendsController* Main::friendsController() const {
    // The controller exists and listens earlier than this shows; callers get null until it has
    // data.
    return _friends->hasData() ? _friends.get() : nullptr;
}

std::string_view Main::qualityMode() const {
    return APIManager::QUALITY_AUTO;
}

void Main::checkUser() {
    if (_context.mobileMode) {
        checkAppUser();
    } else {
        checkPageUser();
    }
}

void Main::checkPageUser() {
    // Whether the page answers with a bool is what counts, not which one. Without a page, or with
    // another kind of answer, the fixed test user is taken.
    if (_context.testMode || !_page.flag("zb_fbStatusSet").has_value()) {
        // When the constructor has made this call, its later look at testMode then loads the test
        // users as well.
        _context.testMode = true;
        setUser(fixedTestUser());
        return;
    }
    // The page cannot be null here, because flag has a value only when there is one. Registering
    // comes before asking, so that the page can already deliver a user by then.
    _pageCallback = _context.platform.page->addCallback("setUser", [this](const Value& user) { setUser(user); });
    askForUser();
}

void Main::checkAppUser() {
    // An app without a connector of its own gets no user here, and so no connection from this
    // call.
    if (_context.customSocialConnector != nullptr) {
        _socialConnector = _context.customSocialConnector;
        _context.uiTexts.setLanguageTable("GUI_translations.xml");
        askForUser();
    }
}

void Main::askForUser() {
    if (_socialConnector == nullptr) {
        return;
    }
    // A user that is already known is returned and used at once. A null result leaves it to the
    // callback to call setUser.
    if (const SocialUser user = _socialConnector->getUser(whileAlive(_self, &Main::setUser)); !user.isNull()) {
        setUser(user);
    }
}

void Main::setUser(const SocialUser& user) {
    // Everybody without an id would share one account.
    _user = user["id"].asText().empty() ? SocialUser() : user;
    // This tests the stored user and not the argument, so a user who was dropped for an empty id
    // raises no login event. Listeners run before connect, with _user already set.
    if (_user["socialOrigin"].asText() == "fb" && _context.facade() != nullptr) {
        _context.facade()->dispatch(APIManager::EVENT_FB_LOGIN);
    }
    connect();
    getFriends();
}

void Main::connect() {
    expectFriends();
    _conn.connect(_user);
}

// The controller listens before there are friends, or it would miss a buddy list that overtakes them. Until they have
// come, each connection gets a new one, so that they never meet the list of an earlier user.
void Main::expectFriends() {
    // A controller that has its friends is kept when the same root connects again.
    if (!_friends || !_friends->hasData()) {
        _friends =
            std::make_unique<FriendsController>(_conn, _context.platform.settings.text("multiplayer.pictureHost"));
    }
}

void Main::getFriends() {
    if (_user.isNull() || _socialConnector == nullptr) {
        return;
    }
    // An empty list is an answer too and is passed on; no list at all means that the callback has
    // to bring it.
    if (const std::optional<Value::List> known = _socialConnector->getFriends(whileAlive(_self, &Main::setFriends))) {
        setFriends(*known);
    }
}

void Main::setFriends(const Value::List& friends) {
    _friends->setData(friends);
}

void Main::login(const SocialUser& user) {
    // A user record from the host goes straight to the connection, without the login event and the
    // request for friends that setUser adds. The default argument is a null user, which leads to
    // the connector's own login instead.
    if (user.isRecord()) {
        _user = user;
        connect();
    } else if (_socialConnector != nullptr) {
        _socialConnector->login(whileAlive(_self, &Main::setUser));
    }
}

void Main::logout(bool clear) {
    if (_socialConnector != nullptr) {
        _socialConnector->logout();
    }
    // Clearing goes through setUser and so connects again, with a null user for whom no friends
    // are requested. Without clearing, the connection is closed and none is opened.
    if (clear) {
        setUser({});
    } else {
        _user = {};
        _conn.disconnect();
    }
}

void Main::reconnect() {
    // Both kinds of logout leave _user null, so a reconnect after them does nothing until there is
    // a user again.
    if (!_user.isNull()) {
        connect();
    }
}

void Main::changeServer(const std::string& lobby) {
    _conn.serverManager().changeServer(lobby);
}

void Main::QuickStart() {
    _conn.gameManager().QuickStart();
}

bool Main::challengePlayer(const PlayerPtr& player) {
    // Challenges go out only from the idle state; false tells the caller that none was sent.
    if (_conn.gameManager().state() != GameManager::IDLE) {
        return false;
    }
    _conn.gameManager().challengePlayers({player});
    return true;
}

void Main::removeChallenge(const PlayerPtr& player) {
    _conn.gameManager().removeChallenges({player});
}

void Main::acceptChallenge(const PlayerPtr& player) {
    if (_conn.gameManager().state() == GameManager::IDLE) {
        _conn.gameManager().acceptChallenge(player->userId());
    }
}

void Main::changeLanguage(const std::string& language) {
    chooseLanguage(_context, language);
}

void Main::StartPostRoll(PostRoll::Callback callback) {
    const bool allowed = !_context.mobileMode && _socialConnector != nullptr && _socialConnector->postrollEnabled();
    // start is called even when the post-roll is not allowed, because it is what receives the
    // callback.
    _postRoll.start(allowed, std::move(callback));
}

void Main::postToWall(const std::string& message, const std::string& title, const std::string& picture) {
    // The cast gives null for a connector without these features and also for no connector at all,
    // so the test below covers the use of _socialConnector after it.
    auto* features = dynamic_cast<ISocialFeatures*>(_socialConnector);
    if (features != nullptr && _socialConnector->postEnabled()) {
        features->postToWall(message, title, picture);
    }
}

void Main::loadZone() {
    // A page supplies the address itself. Without a page or an answer the address is empty, and no
    // load starts.
    const std::string address = _context.mobileMode ? "sfs-config.xml" : _page.text("getSFSConfig").value_or("");
    if (address.empty()) {
        return;
    }
    _zoneLoad = loadQuietly(_context.platform, address, [this](const std::string& content) {
        // Content that cannot be parsed leaves _zoneId as it was.
        if (const std::optional<XmlDocument> document = XmlDocument::tryParse(content)) {
            _zoneId = textOf(document->root().child("zone"));
        }
    });
}

void Main::loadTestUsers() {
    _testUsersLoad = loadQuietly(_context.platform, "Users.xml",
                                 [this](const std::string& content) { _testUsers = readTestUsers(content); });
}

void Main::onAddedToStage() {
    Device& device = _context.platform.device;
    _deactivation = device.deactivated.connect([this] { _context.sound.setMute(true); });
    _activation = device.activated.connect([this] { onActivated(); });
}

void Main::onActivated() {
    _context.sound.setMute(false);
    // A connection that outlasted the time in the background needs nothing more. Otherwise a game
    // that can play offline has its stored user connected again, while for a game that cannot, the
    // host is told of the disconnect and its reason.
    if (_conn.serverConnector().connected()) {
        return;
    }
    if (_conn.offlineModePossible()) {
        reconnect();
    } else {
        _conn.gameInst().disconnect("background");
    }
}

} // namespace brisvale::multiplayer
