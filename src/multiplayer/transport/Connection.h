#pragma once

#include "kit/social/SocialUser.h"
#include "multiplayer/transport/TransportPart.h"
#include "platform/core/Handle.h"

namespace brisvale::gameserver {
class Client;
}

namespace brisvale::multiplayer {

/// Connects and logs in, and decides what a failure leads to: an event for the host, or offline play and another try
/// after a minute.
class Connection final : public TransportPart {
public:
    explicit Connection(Transport& transport);

    void connect(SocialUser user);
    void disconnect();

    /// Each `connect` makes a new one.
    gameserver::Client& client() const { return *_client; }
    /// Null for a guest.
    const SocialUser& user() const { return _user; }
    int status() const { return _status; }
    int lastStatus() const { return _lastStatus; }
    void setStatus(int status);

private:
    void forgetUser();
    void replaceClient();
    void onOpened();
    void onFailed(Text error);
    void onSocketError(Text error);
    void onLoginFailed(Text error);
    void onLoggedIn(const gameserver::User& self);
    void onLost(Text reason);
    void fail(Text error);
    void playOffline();
    /// With offline play, the requests that wait for the sync are the player's, and are applied and queued when the
    /// connection ends; otherwise they are dropped.
    void keepDeferred();
    void startRetryTimer();
    gameserver::TypedObject loginParams() const;

    std::shared_ptr<gameserver::Client> _client;
    SocialUser _user;
    int _status;
    int _lastStatus;
    /// Whether the next lost connection is announced.
    bool _broadCastDisconnect = true;
    Handle _retry;
    Handles _listeners;
};

} // namespace brisvale::multiplayer
