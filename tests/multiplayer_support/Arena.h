#pragma once

#include "platform/gameserver/Client.h"
#include "standins/gameserver/GameServer.h"
#include "support/TestPlatform.h"

namespace brisvale::multiplayer {

class Connector;

} // namespace brisvale::multiplayer

namespace brisvale::test {

/// The stand-in game server on a free loopback port, with the platform's client configuration pointing at it. Virtual
/// time moves only while nothing is under way on any socket, so a slow machine changes no outcome.
class Arena final {
public:
    explicit Arena(TestPlatform& testPlatform, const standins::GameServerOptions& options = {});

    /// Every client of the server must be watched, for as long as it lives, or nothing ever settles.
    Handle watch(const multiplayer::Connector& connector);
    Handle watch(const gameserver::Client& client);

    /// Delivers everything, and what that leads to, with the clock standing still.
    void settle();
    /// Lets that much time pass, settling every tenth of a second.
    void pass(double ms);

    void startServer();
    void stopServer();

    TestPlatform& platform;
    standins::GameServer server;

private:
    bool quiet() const;
    void pointClientsAt(int port);

    Signal<gameserver::Traffic&> _addClientTraffic;
};

/// A client without the framework, logged in as "fb#<name>". It does only what the test tells it to.
class BareClient final {
public:
    BareClient(Arena& arena, const std::string& name);

    /// Sends, and settles.
    void send(const gameserver::Frame& request);
    int id() const { return client.session().mySelf()->id; }

    gameserver::Client client;
    /// Why the connection was lost; empty until it is.
    std::string lost;

private:
    Arena& _arena;
    Handles _handles;
};

} // namespace brisvale::test
