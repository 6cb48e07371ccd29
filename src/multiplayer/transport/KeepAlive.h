#pragma once

#include "multiplayer/model/ServerInterface.h"
#include "multiplayer/transport/TransportPart.h"

namespace brisvale::multiplayer {

/// Pings the server so that it does not take us for idle, and keeps the last round trips.
class KeepAlive final : public TransportPart {
public:
    explicit KeepAlive(Transport& transport);

    void ping(ServerInterface::PongCallback callback = {});
    void onPong();
    double overallPing() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    double now() const;

    bool _enabled = true;
    double _lastPingTime;
    double _pingStart = 0;
    std::vector<double> _roundTrips;
    ServerInterface::PongCallback _callback;
    Handle _timer;
};

} // namespace brisvale::multiplayer
