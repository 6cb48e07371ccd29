#pragma once

#include "platform/core/Current.h"

#include <memory>
#include <string>

namespace brisvale {

namespace multiplayer {
class Player;
}

/// Carries the last run's results from the game screen to the result screen and the upload, which come when the run is
/// gone. The values stay until the next run ends. The two players belong to a multiplayer match.
class DataManager final : public Current<DataManager> {
public:
    using PlayerPtr = std::shared_ptr<multiplayer::Player>;

    /// In metres.
    int meDistance = 0;
    /// Coins and distance rewards.
    int mePoints = 0;
    int meStunts = 0;
    int meCanons = 0;

    PlayerPtr me;
    PlayerPtr opp;
    int oppPoints = 0;
    int oppDistance = 0;
    bool startingPlayer = false;

    /// These begin a match: each sets its player's score to 0.
    void addMe(PlayerPtr player);
    void addOpp(PlayerPtr player);
    /// The first word of the player's name.
    std::string meDisplayName() const;
    std::string oppDisplayName() const;
};

} // namespace brisvale
