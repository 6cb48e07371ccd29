#pragma once

#include "run/runner/TouchArea.h"
#include "run/world/LivePieces.h"

#include <optional>
#include <string>

namespace brisvale::test {

/// What is on the screen in one frame of a run, in stage units.
struct Sight {
    Rect runner;
    std::vector<PieceView> pieces;
    int metres = 0;
    bool boostFull = false;
    /// The tutorial's label.
    std::string lesson;
};

/// Plays as a person does: it looks at each frame, and may answer with a gesture.
class Player {
public:
    virtual ~Player() = default;
    /// `seconds` have passed since the last look.
    virtual std::optional<Gesture> play(const Sight& sight, double seconds) = 0;
};

} // namespace brisvale::test
