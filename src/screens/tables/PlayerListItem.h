#pragma once

#include "account/PlayerFameRankingEntry.h"
#include "platform/display/Node.h"

namespace brisvale {

/// One row of the player table. The player's own is highlighted.
class PlayerListItem final : public Node {
public:
    static constexpr double WIDTH = 865;

    explicit PlayerListItem(const PlayerFameRankingEntry& entry);

    /// "Mia Winter Dale" shows as "Mia W.".
    static std::string shortName(const std::string& name);

    std::int32_t rank() const { return _rank; }
    const std::string& playerName() const { return _playerName; }
    bool isOwn() const;

private:
    std::int32_t _rank;
    std::string _playerName;
};

} // namespace brisvale
