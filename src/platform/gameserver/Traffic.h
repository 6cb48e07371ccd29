#pragma once

#include <cstdint>

namespace brisvale::gameserver {

/// What has passed over open connections. When the clients' figures mirror the server's, nothing is under way between
/// them, which is how a virtual clock knows that it may move on.
struct Traffic {
    int connections = 0;
    /// Connections that are being made, or whose end has not been reported yet.
    int changing = 0;
    std::uint64_t framesSent = 0;
    std::uint64_t framesReceived = 0;

    Traffic& operator+=(const Traffic& other) {
        connections += other.connections;
        changing += other.changing;
        framesSent += other.framesSent;
        framesReceived += other.framesReceived;
        return *this;
    }

    bool mirrors(const Traffic& other) const {
        return changing == 0 && other.changing == 0 && connections == other.connections &&
               framesSent == other.framesReceived && framesReceived == other.framesSent;
    }
};

} // namespace brisvale::gameserver
