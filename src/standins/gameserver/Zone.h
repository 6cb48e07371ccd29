#pragma once

#include "platform/gameserver/Entities.h"
#include "platform/gameserver/GameData.h"
#include "platform/gameserver/Link.h"
#include "standins/gameserver/GameAccount.h"
#include "standins/gameserver/Outbox.h"

#include <list>

namespace brisvale {
class Scheduler;
}

namespace brisvale::standins {

/// The match that a user plays, as the server has started it.
struct MatchSeat {
    /// Counted from 1; 0 is none.
    int number = 0;
    std::string room;
    /// The maker of the room. Its logic decides the match.
    int masterId = 0;
};

/// One client's connection to the game server.
struct Peer {
    Peer(gameserver::Socket socket, double now, Outbox& outbox)
        : link(std::move(socket), gameserver::SERVER_LIMITS), connected(now), lastHeard(now), _outbox(outbox) {}

    bool loggedIn() const { return account != nullptr; }
    /// As the log names it.
    std::string name() const;
    void send(const gameserver::Frame& frame);
    /// A frame as `encodeFrame` made it, so that many may share one encoding.
    void sendEncoded(std::string_view encoded);
    /// A reply or a push of the extension.
    void push(std::string_view command, gameserver::TypedObject params = {});
    void refuse(std::string_view request, std::string_view subject, std::string_view message);

    gameserver::Link link;
    double connected;
    double lastHeard;
    /// When the frame that is arriving began to; none between frames.
    std::optional<double> frameBegan;
    gameserver::User user;
    std::shared_ptr<GameAccount> account;
    std::set<std::string> groups;
    bool followsBuddies = false;
    bool stateSent = false;
    MatchSeat match;

private:
    Outbox& _outbox;
};

/// What the parts of the game server share: who is connected, the accounts, and the game's data.
struct Zone {
    /// Null unless that user is logged in.
    Peer* findPeer(int userId);
    Peer* findPeer(std::string_view loginName);
    void sendTo(const std::vector<int>& userIds, const gameserver::Frame& frame);
    int setting(std::string_view key) const;
    std::vector<int> settingList(std::string_view key) const;

    const Scheduler& scheduler;
    gameserver::GameData data;
    GameAccounts accounts;
    std::list<Peer> peers;
    std::map<int, Peer*> users;
};

} // namespace brisvale::standins
