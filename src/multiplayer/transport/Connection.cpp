#include "multiplayer/transport/Connection.h"

#include "multiplayer/Connector.h"
#include "multiplayer/model/ConfigManager.h"
#include "multiplayer/model/DataTools.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/transport/Transport.h"
#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/device/PageBridge.h"
#include "platform/gameserver/Client.h"
#include "platform/gameserver/Requests.h"
#include "platform/gameserver/Session.h"
#include "platform/net/Url.h"

#include <fmt/core.h>

#include <utility>

namespace brisvale::multiplayer {
namespace {

constexpr double RETRY_MS = 60'000;

bool isSameUser(const SocialUser& a, const SocialUser& b) {
    return a.isNull() == b.isNull() && a["id"] == b["id"] && a["socialOrigin"] == b["socialOrigin"];
}

std::string currencyOf(const SocialUser& user) {
    if (!user["currency"].isNull()) {
        return user["currency"]["user_currency"].asText();
    }
    return user["user_currency"].isNull() ? "USD" : user["user_currency"].asText();
}

} // namespace

Connection::Connection(Transport& transport)
    : TransportPart(transport),
      _client(std::make_shared<gameserver::Client>(connector().platform())),
      _status(Connector::WAITING_FOR_CONNECTION_REQUEST),
      _lastStatus(_status) {}

void Connection::setStatus(int status) {
    _lastStatus = std::exchange(_status, status);
}

void Connection::connect(SocialUser user) {
    if (!isSameUser(user, _user)) {
        forgetUser();
    }
    _user = std::move(user);
    if (_client->connected()) {
        ServerEvent(ServerEvent::RECONNECT).dispatchOn(_transport.events);
    }
    replaceClient();
    // A logout hushes the loss of its own connection only.
    _broadCastDisconnect = true;
    systemMessage("Connecting to Server...");
    trace(fmt::format("client version: {}", gameserver::Client::VERSION));

    std::string location;
    if (PageBridge* page = connector().platform().page) {
        location = page->callForText("getSFSConfig").value_or("");
        trace("getSFSConfig: " + location);
    }
    setStatus(Connector::CONNECTING);
    if (connector().switches().forceOffline) {
        onSocketError({});
    } else if (location.empty()) {
        _client->loadConfig();
    } else {
        _client->loadConfig(location);
    }
}

void Connection::forgetUser() {
    keepDeferred();
    connector().itemManager().reset();
    // Or the next user's state would be saved over this one's snapshot.
    if (_transport.offline) {
        _transport.offline->reset();
        players().SetMe(nullptr);
    }
}

void Connection::replaceClient() {
    _listeners.cancel();
    _client->disconnect();
    // We may be inside one of the old client's own signals.
    CallbackScope::keepAlive(std::exchange(_client, std::make_shared<gameserver::Client>(connector().platform())));

    _listeners += _client->configLoaded.connect([this](const gameserver::Config& loaded) {
        trace("Config load success!");
        trace(fmt::format("Server settings: {}:{}", loaded.host, loaded.port));
    });
    _listeners += _client->configFailed.connect([this](Text error) {
        trace("Config load failure!!!");
        log::warning("game server: {}", error);
        setStatus(Connector::CONNECTION_FAILED);
        // A configuration on the web is the first thing to be out of reach in an outage. Without offline play, the
        // host must hear of it, or its connect would wait for ever.
        fail(error);
    });
    _listeners += _client->connectionOpened.connect([this] { onOpened(); });
    _listeners += _client->connectionFailed.connect([this](Text error) { onFailed(error); });
    _listeners += _client->socketError.connect([this](Text error) { onSocketError(error); });
    _listeners += _client->connectionLost.connect([this](Text reason) { onLost(reason); });
    _listeners += _client->session().loggedIn.connect([this](const gameserver::User& self) { onLoggedIn(self); });
    _listeners += _client->session().loginFailed.connect([this](Text error) { onLoginFailed(error); });
    _transport.attach(_client->session(), _listeners);
}

void Connection::disconnect() {
    _broadCastDisconnect = false;
    _retry.cancel();
    keepDeferred();
    players().SetMe(nullptr);
    config().setUserSettingsReceived(false);
    setStatus(Connector::WAITING_FOR_CONNECTION_REQUEST);
    if (_transport.offline) {
        _transport.offline->reset();
    }
    _client->disconnect();
    // Last, since a listener may well connect again.
    ServerEvent(ServerEvent::LOGGEDOUT).dispatchOn(_transport.events);
}

void Connection::onOpened() {
    _retry.cancel();
    trace("Connection Success!");
    systemMessage("Connected");
    _transport.replies.expectFirstSettings();
    const std::string& zone = _client->config().zone;
    send(_user.isNull() ? gameserver::request::login(zone)
                        : gameserver::request::login(zone, _user["name"].asText(), "", loginParams()));
}

gameserver::TypedObject Connection::loginParams() const {
    const auto text = [this](std::string_view key) { return _user[key].asText(); };
    std::string picture = text("picture");
    if (_user["picture"].isNull()) {
        picture = fmt::format("{}/{}/picture?width=90&height=90",
                              connector().platform().settings.text("multiplayer.pictureHost"), urlEncode(text("id")));
    }
    return {
        {"socialid", text("id")},
        {"socialorigin", text("socialOrigin")},
        {"name", text("name")},
        {"gender", text("gender")},
        {"email", text("email")},
        {"birthday", text("birthday")},
        {"firstname", text("first_name")},
        {"lastname", text("last_name")},
        {"locale", text("locale")},
        {"link", text("link")},
        {"picture", picture},
        {"currency", currencyOf(_user)},
    };
}

void Connection::onFailed(Text error) {
    trace("Connection Failure: " + error);
    systemMessage("Connection failure: " + error);
    fail(error);
}

void Connection::onSocketError(Text error) {
    if (!error.empty()) {
        trace("Socket Error: " + error);
    }
    if (!_transport.offline) {
        setStatus(Connector::CONNECTION_FAILED);
    }
    fail(error.empty() ? "forced offline" : error);
}

void Connection::onLoginFailed(Text error) {
    trace("Login failed: " + error);
    _client->disconnect();
    if (!_transport.offline) {
        setStatus(Connector::CONNECTION_FAILED);
    }
    fail(error);
}

void Connection::fail(Text error) {
    if (_transport.offline) {
        playOffline();
    } else {
        ConnectionEvent(ConnectionEvent::CONNECTION_FAILED, error).dispatchOn(connector());
    }
}

void Connection::playOffline() {
    startRetryTimer();
    _transport.sync.abandonReplay();
    OfflineHandler& offline = *_transport.offline;
    const bool hasPlayer = players().GetMe() != nullptr;
    if (!hasPlayer || !offline.safeToSave()) {
        // A login that was cut short has left a player whose play would not be saved. If it got as far as taking the
        // server's state, that is the state to go on from.
        if (hasPlayer && !_transport.sync.inProgress()) {
            offline.SetReady();
        }
        offline.handleLogin(_user);
    }
    // What waited for the sync goes the way of all offline play: applied here, and queued.
    _transport.requests.resumeDeferred();
}

void Connection::keepDeferred() {
    // A guest has no snapshot, and without offline play a request has nowhere to wait.
    if (!_transport.offline || _user.isNull() || !_transport.requests.hasDeferred()) {
        _transport.requests.dropDeferred();
        return;
    }
    _transport.sync.abandonReplay();
    OfflineHandler& offline = *_transport.offline;
    if (!offline.safeToSave()) {
        // Until the sync has settled, the device's state is the one in the snapshot.
        offline.loadPersonel(/*withPlayer=*/true, _user);
        offline.SetReady();
    }
    _transport.requests.resumeDeferred();
}

void Connection::onLoggedIn(const gameserver::User& self) {
    trace("Login success: " + self.name);
    _transport.keepAlive.ping();
    if (!_transport.rooms.knowsRoomExtension()) {
        _transport.requests.plain("roomextension");
    }
    config().setUserSettingsReceived(false);
    config().setGameSettingsReceived(false);
    _transport.sync.begin();
    _transport.requests.getCashItems();
    _transport.requests.getCurrencyItems();
    _transport.lobbies.listLobbies();
    _transport.requests.getGameSettings();

    PlayerPtr me = players().GetMe();
    if (!me || me->sfsName() != self.name) {
        me = DataTools::SFSUserToPlayer(self);
    }
    {
        const UserUpdate update(players());
        me->setUserId(std::to_string(self.id));
        DataTools::parseUserVars(*me, self);
    }
    players().SetMe(me);

    ServerEvent(ServerEvent::CONNECTED).dispatchOn(_transport.events);
    if (!_client->connected()) {
        return; // A listener has hung up.
    }
    if (connector().switches().joinChatOnLogin) {
        _transport.lobbies.joinChat();
    }
    ServerEvent(ServerEvent::ONLINE).dispatchOn(_transport.events);
}

void Connection::onLost(Text reason) {
    trace("Connection was lost. Reason: " + reason);
    systemMessage("Connection was lost. Reason: " + reason);
    if (_transport.offline && _broadCastDisconnect) {
        // The connection may have dropped before its login, and then nobody is logged in yet.
        playOffline();
        ServerEvent(ServerEvent::OFFLINE).dispatchOn(_transport.events);
        return;
    }
    players().SetMe(nullptr);
    // Like any request without a connection; the host hears of the loss.
    _transport.requests.dropDeferred();
    setStatus(_broadCastDisconnect ? Connector::TIMEOUT : Connector::WAITING_FOR_CONNECTION_REQUEST);
    if (_broadCastDisconnect) {
        const int reasonId = reason == "idle" ? ConnectionEvent::REASON_IDLE : ConnectionEvent::REASON_OTHER;
        ConnectionEvent(ConnectionEvent::CONNECTION_LOST, reason, reasonId).dispatchOn(connector());
    }
}

void Connection::startRetryTimer() {
    if (!_retry.active()) {
        _retry = connector().platform().scheduler.after(RETRY_MS, [this] { connect(_user); });
    }
}

} // namespace brisvale::multiplayer
