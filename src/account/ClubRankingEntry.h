#pragma once

#include "account/ClubNameEntry.h"

#include <vector>

namespace brisvale {

/// One row of a season's club table. Its rank is its place in the table.
class ClubRankingEntry final : public ClubNameEntry {
public:
    ClubRankingEntry(std::int32_t id, std::string rawName, std::int32_t points)
        : ClubNameEntry(id, std::move(rawName)), _points(points) {}

    std::int32_t points() const { return _points; }
    void setPoints(std::int32_t points) { _points = points; }

private:
    std::int32_t _points;
};

using ClubTable = std::vector<ClubRankingEntry>;

} // namespace brisvale
