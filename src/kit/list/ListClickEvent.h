#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace brisvale {

/// A tap on a list. It is raised on the rows' parent, where each row listens and tests whether it was meant.
struct ListClickEvent {
    static constexpr EventType<const ListClickEvent&> LIST_CLICK{"listClick"};

    /// Where the touch began, in the stage's units.
    Point point;
};

} // namespace brisvale
