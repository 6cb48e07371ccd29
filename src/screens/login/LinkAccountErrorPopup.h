#pragma once

#include "platform/display/LayoutClip.h"

#include <cstdint>

namespace brisvale {

/// Says that the ranking service refused to link an account. It lies on top of the scene until it is closed.
class LinkAccountErrorPopup final : public LayoutClip {
public:
    /// The one error code that comes with an explanation.
    static constexpr std::int32_t ACCOUNT_ALREADY_USED = 3;

    explicit LinkAccountErrorPopup(std::int32_t errorCode);

    static void show(std::int32_t errorCode);
};

} // namespace brisvale
