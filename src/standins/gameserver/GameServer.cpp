/*
 * Accepts connections, reads their frames and routes them to rooms, invitations, buddy lists and
 * the extension, driven by the scheduler's poll. A poll admits newcomers, serves the peers in
 * turn, then removes closed ones and flushes what is to be sent. Closing a link leaves its peer in
 * zone.peers; dropClosed erases it later, after logOut has taken it out of the rooms and out of
 * zone.users, which holds bare pointers to peers. The zone is the state that the parts share, and
 * its accounts outlast connections and restarts of the listener.
 */
#include "standins/gameserver/GameServer.h"

#include "platform/core/Log.h"
#include "platform/core/LogSpell.h"
#include "platform/core/Scheduler.h"
#include "platform/gameserver/Protocol.h"
#include "standins/gameserver/BuddyLists.h"
#include "standins/gameserver/Extension.h"
#include "standins/gameserver/Invitations.h"

#include <algorithm>

namespace brisvale::standins {

using namespace gameserver;

namespace {

/// What a login brings goes to every user of the same rooms.
constexpr std::size_t MAX_LOGIN_BYTES = 4096;
/// A frame's worth, and the start of the next, is all that one connection may have unread.
constexpr std::size_t MAX_UNREAD_BYTES = 2 * (SERVER_LIMITS.maxBytes + 4);

/// A spell of refusals that come one by one ends once none has come for so long.
constexpr double QUIET_MS = 10'000;

// The language is what comes before the first '_' or '-': "de_DE" gives "de", and "fr" stays
// whole, as substr takes the rest when nothing is found. An empty locale becomes "en".
TypedObject profileOf(const std::string& displayName, const TypedObject& params) {
    const std::string& locale = params.getText("locale");
    return {{"displayname", displayName},
            {"avatar", params.getText("picture")},
            {"picture", params.getText("picture")},
            {"link", params.getText("link")},
            {"lang", locale.empty() ? "en" : locale.substr(0, locale.find_first_of("_-"))},
            {"socialid", params.getText("socialid")},
            {"socialorigin", params.getText("socialorigin")},
            {"currency", params.getText("currency")}};
}

} // namespace

/// Takes connections, logs them in and out, and hands each frame to the part that it is for.
class GameServer::Impl final {
public:
    // The texts read _options, not options, which has been moved from by then. The doubled braces
    // in the text for slow frames leave a {} for the peer's name.
    Impl(const Scheduler& scheduler, GameData data, GameServerOptions options)
        : zone{scheduler, std::move(data)},
          _options(std::move(options)),
          _full(fmt::format("game server: turning connections away: {} are open", _options.maxConnections),
                "game server: taking connections again, after turning {} away"),
          _crowded(fmt::format("game server: holding reads back: {} bytes of frames are on their way",
                               _options.maxUnreadBytes),
                   "game server: reading again, after holding {} reads back"),
          _refused("game server: refused a frame from {}", "game server: refused {} frames in that spell", QUIET_MS),
          _slowFrames(
              fmt::format("game server: dropped {{}}: a frame took longer than {} ms to come", _options.frameMs),
              "game server: dropped {} connections in that spell whose frame came too slowly", QUIET_MS),
          _strangers(
              fmt::format("game server: dropped a connection that did not log in within {} ms", _options.loginMs),
              "game server: dropped {} connections in that spell that did not log in in time", QUIET_MS) {}

    void poll() {
        if (!listener) {
            return;
        }
        const double now = zone.scheduler.now();
        admit(now);
        _invitations.expire();
        // A running total that serve updates, so peers later in the loop get what room the earlier
        // ones have left.
        std::size_t unreadInAll = unread();
        bool heldBack = false;
        for (Peer& peer : zone.peers) {
            // serve stands first, as || would skip the call once heldBack is true, and the
            // remaining peers would not be read in this poll.
            heldBack = !serve(peer, now, unreadInAll) || heldBack;
        }
        if (!heldBack) {
            _crowded.ends();
        }
        // Waits until the loop is over, since erasing a peer inside it would invalidate the loop's
        // iterator.
        dropClosed();
        _outbox.flush();
        for (LogSpell* spell : {&_refused, &_slowFrames, &_strangers}) {
            spell->endsIfQuiet(now);
        }
    }

    void dropClosed() {
        for (auto peer = zone.peers.begin(); peer != zone.peers.end();) {
            if (peer->link.open()) {
                ++peer;
                continue;
            }
            log::debug("game server: connection of user {} closed: {}", peer->user.id, peer->link.closeReason());
            logOut(*peer);
            peer = zone.peers.erase(peer);
        }
    }

    std::size_t unread() const {
        std::size_t unread = 0;
        for (const Peer& peer : zone.peers) {
            unread += peer.link.unread();
        }
        return unread;
    }

    std::size_t unsent() const { return _outbox.unsent(); }

    Zone zone;
    std::optional<Listener> listener;

private:
    void admit(double now) {
        while (auto socket = listener->accept()) {
            if (zone.peers.size() >= _options.maxConnections) {
                Link(std::move(*socket), SERVER_LIMITS).close("the server is full");
                _full.goesOn();
            } else {
                zone.peers.emplace_back(std::move(*socket), now, _outbox);
                _full.ends();
            }
        }
    }

    /// False when there was no room to read what it sends.
    bool serve(Peer& peer, double now, std::size_t& unreadInAll) {
        if (!peer.link.open()) {
            return true;
        }
        const std::size_t before = peer.link.unread();
        // The inner min keeps the unsigned subtraction from wrapping when the total is over the
        // limit. With a limit of 1000, 900 unread in all and 300 of them here, room is 100 and
        // this link may hold up to 400, if its own bound allows that.
        const std::size_t room = _options.maxUnreadBytes - std::min(unreadInAll, _options.maxUnreadBytes);
        if (room == 0) {
            _crowded.goesOn();
        }
        peer.link.receive(std::min(MAX_UNREAD_BYTES, before + room));
        bool whole = false;
        // Before login, a frame of another kind is read and dropped without an answer. A login
        // takes effect at once, so frames behind it in the same read are routed.
        while (const auto frame = peer.link.next()) {
            whole = true;
            peer.lastHeard = now;
            if (peer.loggedIn()) {
                route(peer, frame->kind, frame->fields);
            } else if (frame->kind == kind::LOGIN) {
                logIn(peer, frame->fields);
            }
        }
        unreadInAll = unreadInAll - before + peer.link.unread();
        // Depends on the wording of the link's own close reasons: ones that begin otherwise, such
        // as "idle", are not counted as refused frames.
        if (!peer.link.open() && peer.link.closeReason().starts_with("frame ")) {
            _refused.goesOn(now, fmt::format("{}: {}", peer.name(), peer.link.closeReason()));
        }
        timeFrame(peer, now, whole);
        // Counted from the connection, not from the last frame, so sending other frames does not
        // buy time.
        if (peer.link.open() && !peer.loggedIn() && now - peer.connected > _options.loginMs) {
            // A slot is for a player: a connection that does not become one soon must not hold it.
            _strangers.goesOn(now);
            peer.link.close(fmt::format("no login within {} ms", _options.loginMs));
        }
        // lastHeard moves with whole frames, so a trickle of bytes does not keep a connection from
        // being idle.
        if (peer.link.open() && now - peer.lastHeard > _options.idleMs) {
            peer.link.close("idle");
        }
        return room > 0;
    }

    /// A frame that has begun must be whole in time, so that no slow client holds its bytes for long.
    void timeFrame(Peer& peer, double now, bool aFrameCameWhole) {
        if (!peer.link.open() || peer.link.unread() == 0) {
            peer.frameBegan.reset();
        } else if (aFrameCameWhole || !peer.frameBegan) {
            // Bytes left over after a whole frame belong to the next one, so the clock starts
            // anew. With frameMs at 5000, a frame begun at 1000 is cut off by the first poll after
            // 6000 that finds it unfinished.
            peer.frameBegan = now;
        } else if (now - *peer.frameBegan > _options.frameMs) {
            _slowFrames.goesOn(now, peer.name());
            peer.link.close(fmt::format("a frame took longer than {} ms to come", _options.frameMs));
        }
    }

    // Called for logged-in peers, so the handlers can use peer.account without a test. A second
    // login has no branch here and is refused like an unknown request.
    void route(Peer& peer, const std::string& request, const TypedObject& fields) {
        if (request == kind::PRIVATE_MESSAGE) {
            _rooms.privateMessage(peer, fields);
        } else if (request == kind::PUBLIC_MESSAGE) {
            _rooms.publicMessage(peer, fields);
        } else if (request == kind::EXTENSION) {
            _extension.handle(peer, fields);
        } else if (request == kind::USER_VARIABLES) {
            _rooms.setVariables(peer, fields);
        } else if (request == kind::SUBSCRIBE) {
            _rooms.subscribe(peer, fields);
        } else if (request == kind::CREATE_ROOM) {
            _rooms.create(peer, fields);
        } else if (request == kind::JOIN_ROOM) {
            _rooms.join(peer, fields);
        } else if (request == kind::LEAVE_ROOM) {
            _rooms.leave(peer, fields);
        } else if (request == kind::INVITE) {
            _invitations.invite(peer, fields);
        } else if (request == kind::ANSWER_INVITATION) {
            _invitations.answer(peer, fields);
        } else if (request == kind::INIT_BUDDY_LIST) {
            _buddies.init(peer, fields);
        } else if (request == kind::ADD_BUDDY) {
            _buddies.add(peer, fields);
        } else if (request == kind::REMOVE_BUDDY) {
            _buddies.remove(peer, fields);
        } else if (request == kind::SET_BUDDY_VARIABLES) {
            _buddies.setVariables(peer, fields);
        } else {
            peer.refuse(request, "", "that is no request of a user who is logged in");
        }
    }

    // The zone and the size are tested before anything changes, so a refused client can try again
    // on the same connection until loginMs runs out.
    void logIn(Peer& peer, const TypedObject& fields) {
        const TypedObject& params = fields.getObject("params");
        if (fields.getText("zone") != _options.zone) {
            peer.refuse(kind::LOGIN, "", "there is no such zone");
            return;
        }
        if (toBinary(fields).size() > MAX_LOGIN_BYTES) {
            peer.refuse(kind::LOGIN, "", "the login is too large");
            return;
        }
        User& user = peer.user;
        user.id = ++_lastUserId;
        user.guest = params.getText("socialid").empty();
        user.name = user.guest ? fmt::format("Guest {}", user.id)
                               : params.getText("socialorigin") + "#" + params.getText("socialid");
        // Logged out here and not left to dropClosed, so that the old connection is out of the
        // rooms and zone.users before the new one goes in. dropClosed calls logOut again later,
        // which then finds the peer logged out and does nothing.
        if (Peer* earlier = zone.findPeer(user.name)) {
            earlier->link.close("logged in elsewhere");
            logOut(*earlier);
        }
        peer.account = user.guest ? std::make_shared<GameAccount>() : accountOf(user.name);
        peer.account->profile = profileOf(user.guest ? user.name : fields.getText("name"), params);
        peer.account->lastLogin = zone.scheduler.epochMs();
        user.variables = _progress.variablesOf(*peer.account);
        zone.users[user.id] = &peer;
        peer.send({kind::LOGGED_IN, {{"user", user.form()}, {"rooms", _rooms.showLobbies(peer)}}});
        _buddies.announcePresence(user.name);
    }

    std::shared_ptr<GameAccount> accountOf(const std::string& name) {
        std::shared_ptr<GameAccount>& account = zone.accounts[name];
        if (!account) {
            account = std::make_shared<GameAccount>();
        }
        // 0 stands for no id yet. An account that began as a guest's and was transferred gets its
        // id here, at its first login by name.
        if (account->databaseId == 0) {
            account->databaseId = ++_lastDatabaseId;
        }
        return account;
    }

    void logOut(Peer& peer) {
        if (peer.loggedIn()) {
            _rooms.leaveAll(peer);
            zone.users.erase(peer.user.id);
            peer.account.reset();
            // Comes last, so that followers are told of the state after the logout, and the peer
            // is no longer among them.
            _buddies.announcePresence(peer.user.name);
        }
    }

    // Members are set up in the order of their declaration, and several below read _options and
    // zone in their initializers, so both must stay ahead of them.
    GameServerOptions _options;
    Outbox _outbox{zone.scheduler, zone.peers, {_options.maxUnsentBytes, _options.maxUnsentInAll}};
    LogSpell _full;
    LogSpell _crowded;
    LogSpell _refused;
    LogSpell _slowFrames;
    LogSpell _strangers;
    Rooms _rooms{zone, _options.lobbies, _options.lobbySize};
    Invitations _invitations{zone};
    BuddyLists _buddies{zone};
    Progress _progress{zone, _rooms};
    Extension _extension{zone, _progress};
    int _lastUserId = 0;
    int _lastDatabaseId = 0;
};

GameServer::GameServer(Scheduler& scheduler, GameData data, GameServerOptions options)
    : _impl(std::make_unique<Impl>(scheduler, std::move(data), std::move(options))),
      _poll(scheduler.onPoll([this] { _impl->poll(); })) {}

GameServer::~GameServer() {
    stop();
}

void GameServer::start(const std::string& address, int port) {
    stop();
    _impl->listener.emplace(address, port);
}

void GameServer::stop() {
    for (Peer& peer : _impl->zone.peers) {
        peer.link.close("server stopped");
    }
    // Called here because poll returns early once there is no listener, and the closed peers would
    // stay logged in.
    _impl->dropClosed();
    _impl->listener.reset();
}

int GameServer::port() const {
    return _impl->listener ? _impl->listener->port() : 0;
}

// Covers the peers of this moment: what a connection carried leaves the total when dropClosed
// erases it.
Traffic GameServer::traffic() const {
    Traffic total;
    for (const Peer& peer : _impl->zone.peers) {
        total += peer.link.traffic();
    }
    return total;
}

std::size_t GameServer::buffered() const {
    return _impl->unread() + _impl->unsent();
}

const GameAccount* GameServer::findAccount(std::string_view name) const {
    const auto found = _impl->zone.accounts.find(name);
    return found != _impl->zone.accounts.end() ? found->second.get() : nullptr;
}

void GameServer::announce(std::string_view text) {
    for (const auto& [id, peer] : _impl->zone.users) {
        peer->send({kind::ADMIN_MESSAGE, {{"text", text}}});
    }
}

void GameServer::changeSetting(const std::string& key, std::string value) {
    // A new key is added. Clients are told that something changed, not what, and have to ask for
    // the settings to learn the new value.
    _impl->zone.data.settings[key] = std::move(value);
    for (const auto& [id, peer] : _impl->zone.users) {
        peer->push("zoneReloaded");
    }
}

void GameServer::push(int userId, std::string_view command, TypedObject params) {
    if (Peer* peer = _impl->zone.findPeer(userId)) {
        peer->push(command, std::move(params));
    }
}

} // namespace brisvale::standins
