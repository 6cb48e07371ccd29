#pragma once

#include "players/Player.h"

namespace brisvale::test {

/// Does what the tutorial's popup says, after a moment to read it, and again while it goes on saying so.
class TutorialPlayer final : public Player {
public:
    std::optional<Gesture> play(const Sight& sight, double seconds) override;

    /// Every label that it has read, in order.
    const std::vector<std::string>& lessons() const { return _lessons; }

private:
    std::vector<std::string> _lessons;
    std::string _reading;
    double _secondsRead = 0;
};

} // namespace brisvale::test
