#pragma once

namespace brisvale::multiplayer {

/// How a match ended for the local player.
struct GameResult {
    static constexpr int WIN = 0;
    static constexpr int LOOSE = 1;
    static constexpr int DRAW = 2;
};

} // namespace brisvale::multiplayer
