/*
 * A timer looks every second whether more than ten seconds have passed since its last ping, and
 * then sends another through the extension requests. onPong() measures the time since the latest
 * ping sent, keeps the newest ten values for overallPing(), and hands the value to a waiting
 * callback.
 */
#include "multiplayer/transport/KeepAlive.h"

#include "multiplayer/Connector.h"
#include "multiplayer/transport/Transport.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

#include <numeric>
#include <utility>

namespace brisvale::multiplayer {
namespace {

constexpr double CHECK_MS = 1000;
constexpr double PING_INTERVAL_MS = 10'000;
constexpr std::size_t KEPT_ROUND_TRIPS = 10;

} // namespace

KeepAlive::KeepAlive(Transport& transport) : TransportPart(transport), _lastPingTime(now()) {
    _timer = connector().platform().scheduler.every(CHECK_MS, [this] {
        if (_enabled && now() - _lastPingTime > PING_INTERVAL_MS) {
            _lastPingTime = now();
            ping();
        }
    });
}

void KeepAlive::ping(ServerInterface::PongCallback callback) {
    trace("ping");
    _callback = std::move(callback);
    if (_transport.events.connected()) {
        _pingStart = now();
        _transport.requests.plain("ping");
    }
}

void KeepAlive::onPong() {
    const double roundTrip = now() - _pingStart;
    trace("pong: " + numberText(roundTrip));
    _roundTrips.push_back(roundTrip);
    if (_roundTrips.size() > KEPT_ROUND_TRIPS) {
        _roundTrips.erase(_roundTrips.begin());
    }
    // The member is emptied before the call, so a callback runs once and may itself start a ping
    // with a new callback.
    if (const auto callback = std::exchange(_callback, {})) {
        callback(roundTrip);
    }
}

double KeepAlive::overallPing() const {
    // Round trips of 40 and 60 give 50; before the first pong the result is 0.
    const double sum = std::accumulate(_roundTrips.begin(), _roundTrips.end(), 0.0);
    return _roundTrips.empty() ? 0 : sum / static_cast<double>(_roundTrips.size());
}

double KeepAlive::now() const {
    return connector().platform().scheduler.now();
}

} // namespace brisvale::multiplayer
