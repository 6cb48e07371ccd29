/*
 * Drives clients and a game server in one process until their traffic counts agree, and moves
 * virtual time only from such a point. Each watched client adds its traffic to one sum, which is
 * held against the server's. Starting or stopping the server also rewrites the client
 * configuration in the platform's files, so a client finds the new port only when it loads that
 * configuration afterwards.
 */
#include "multiplayer_support/Arena.h"

#include "multiplayer/Connector.h"
#include "multiplayer/transport/SFSConnector.h"
#include "platform/gameserver/Requests.h"

#include <chrono>
#include <thread>

namespace brisvale::test {

using gameserver::Traffic;

Arena::Arena(TestPlatform& testPlatform, const standins::GameServerOptions& options)
    : platform(testPlatform), server(platform.scheduler, gameserver::GameData::shipped(platform.files), options) {
    startServer();
}

// The slot keeps a reference to the connector, so the connection has to end before the connector
// does.
Handle Arena::watch(const multiplayer::Connector& connector) {
    return _addClientTraffic.connect([&connector](Traffic& total) { total += connector.transport().traffic(); });
}

Handle Arena::watch(const gameserver::Client& client) {
    return _addClientTraffic.connect([&client](Traffic& total) { total += client.traffic(); });
}

void Arena::settle() {
    // Only there so that clients who never stop talking fail their test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // A listener may have put something off to the next tick, so one quiet tick proves nothing.
    for (int quietTicks = 0; quietTicks < 2;) {
        platform.scheduler.tick();
        // Any unquiet tick starts the count again, so the loop ends only after two quiet ticks in
        // a row.
        quietTicks = quiet() ? quietTicks + 1 : 0;
        if (quietTicks == 0) {
            std::this_thread::yield();
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            throw Error("the clients and the game server never settled");
        }
    }
}

void Arena::pass(double ms) {
    constexpr double STEP_MS = 100;
    settle();
    // Settles after each step, so what one step sets off is delivered before the clock moves on.
    // For 250 ms the steps are 100, 100 and 50; for zero or less no frame runs and only the first
    // settle happens.
    for (double left = ms; left > 0; left -= STEP_MS) {
        platform.frame(std::min(left, STEP_MS));
        settle();
    }
}

void Arena::startServer() {
    server.start();
    pointClientsAt(server.port());
}

void Arena::stopServer() {
    server.stop();
    // Not at the old port, which another test's server may be given at any moment.
    pointClientsAt(1);
    // Lets the watched clients deal with the stop before the test goes on.
    settle();
}

bool Arena::quiet() const {
    Traffic clients;
    _addClientTraffic.emit(clients);
    // Compares sums over all watched clients, so one that is left out keeps the two sides unequal
    // once it has traffic.
    return clients.mirrors(server.traffic());
}

void Arena::pointClientsAt(int port) {
    platform.files.substitute(
        gameserver::Client::DEFAULT_CONFIG,
        fmt::format("<gameServer><host>127.0.0.1</host><port>{}</port><zone>Brisvale</zone></gameServer>", port));
}

BareClient::BareClient(Arena& arena, const std::string& name) : client(arena.platform.platform), _arena(arena) {
    // Watched before the configuration is loaded, so that the settle below already counts this
    // client's traffic.
    _handles += arena.watch(client);
    _handles += client.connectionLost.connect([this](const std::string& reason) { lost = reason; });
    client.loadConfig();
    arena.settle();
    send(gameserver::request::login(client.config().zone, name, "", {{"socialid", name}, {"socialorigin", "fb"}}));
}

void BareClient::send(const gameserver::Frame& request) {
    client.send(request);
    _arena.settle();
}

} // namespace brisvale::test
