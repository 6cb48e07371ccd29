#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>

namespace brisvale {

// All three travel on the classic stage.

/// The player's club is now `id`: 0 for none, -1 after a logout.
struct ClubSelectEvent {
    static constexpr EventType<const ClubSelectEvent&> SELECT_CLUB{"selectClub"};

    std::int32_t id = 0;
};

/// A run's fame has been counted up, and the club tables may show the club's rise.
struct ClubAddScoreEvent {
    static constexpr EventType<const ClubAddScoreEvent&> SCOREADD{"scoreADDHIGHSCORE"};

    std::int32_t club = 0;
    std::int32_t scoreAdd = 0;
};

/// A touch at height `yPos` of a list that has been dragged by `yDelta`.
struct PointSelectEvent {
    static constexpr EventType<const PointSelectEvent&> POINTSELECT{"pointSelect"};

    double yPos = 0;
    double yDelta = 0;
};

} // namespace brisvale
