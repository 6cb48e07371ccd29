#pragma once

#include "platform/display/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brisvale {
class Display;
class TestGame;
} // namespace brisvale

namespace brisvale::drive {

/// What somebody who watches the screen could tell about the game at one moment.
struct GameState {
    /// Boxes are in the units of the run's stage.
    struct Runner {
        Rect box;
        int distance = 0;
        int coins = 0;
        int stunts = 0;
        int boost = 0;
        bool died = false;
    };

    struct Piece {
        std::string kind;
        Rect box;
    };

    static GameState of(const TestGame& game, Display& display);

    /// One line.
    std::string toJson() const;
    bool shows(std::string_view text) const;

    /// "launch", "main", "game", "result", "ranking", "help", "credits", "disconnect" or "none".
    std::string screen = "none";

    // Only on the game screen

    /// "loading", "intro", "running" or "paused".
    std::string phase;
    /// The label of the tutorial's step; empty between two hints.
    std::string tutorial;
    /// None until the run is built.
    std::optional<Runner> runner;
    std::vector<Piece> pieces;

    /// The middle, in screen pixels, of each named button and input field that a finger can reach.
    std::map<std::string, Point, std::less<>> buttons;
    /// From the bottom of the picture to its top.
    std::vector<std::string> texts;
};

} // namespace brisvale::drive
