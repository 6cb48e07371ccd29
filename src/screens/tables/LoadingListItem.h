#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// The row with a spinner that stands at an end of the player table while the page beyond it loads.
class LoadingListItem final : public Node {
public:
    LoadingListItem();
};

} // namespace brisvale
