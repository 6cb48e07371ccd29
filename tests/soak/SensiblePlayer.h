#pragma once

#include "soak/Handset.h"

namespace brisvale::test {

/// Somebody who is handed the game in any state, and finds their way by the buttons on show. An errand that they can't
/// finish in a minute of play throws an `Error` with what they saw last.
class SensiblePlayer final {
public:
    explicit SensiblePlayer(Handset& handset) : _handset(handset) {}

    /// Logs in, closes what is open and gives up a run, as need be.
    void goHome();
    /// From the main or the result screen until the world rolls by.
    void startRun();
    /// Gives up, unless the runner is dead already, and waits for the result.
    void endRun();
    /// Waits until it can be reached, presses it, and lets what that set off come to rest.
    void press(const std::string& button);

private:
    using Goal = std::function<bool(const drive::GameState&)>;
    using Buttons = std::vector<std::string>;

    /// At every glance, presses the first of `buttons` that is on offer.
    void pursue(std::string_view errand, const Buttons& buttons, const Goal& goal);

    Handset& _handset;
};

} // namespace brisvale::test
