#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisvale {

/// One row of the player ranking, by season fame or by best run.
struct PlayerFameRankingEntry {
    /// Counted from 1.
    std::int32_t rank = 0;
    std::int32_t fame = 0;
    std::int32_t bestFame = 0;
    std::string name;
};

using FameRows = std::vector<PlayerFameRankingEntry>;

} // namespace brisvale
