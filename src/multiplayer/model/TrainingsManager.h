#pragma once

#include "multiplayer/model/Forward.h"

#include <string>

namespace brisvale::multiplayer {

/// The local side of the handshake for a training match: one player asks, and the other asks back to accept.
class TrainingsManager final {
public:
    explicit TrainingsManager(Connector& connector) : _connector(connector) {}

    /// Accepts that player's request if there is one, and otherwise sends ours.
    void requestTrainingsMatch(const std::string& userId);
    void reset();
    /// Withdraws the accepted training, whatever the flag.
    void setAcceptTraining(bool accept);
    void recivedTrainingsRequest(const std::string& userId);
    Players getTrainingsRequests();

private:
    Connector& _connector;
    bool _accepted = false;
    std::string _acceptedId;
};

} // namespace brisvale::multiplayer
