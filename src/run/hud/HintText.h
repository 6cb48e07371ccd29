#pragma once

#include "platform/display/TextFormat.h"

namespace brisvale {

/// The lettering of whatever teaches a gesture: white, with an outline that keeps it legible on any background.
inline TextFormat hintFormat(double size) {
    return {.font = "Calibri", .size = size, .bold = true, .align = Align::Center, .glow = Glow{.size = 8}};
}

/// Frames a second of the hands that show the gestures.
constexpr double HAND_RATE = 40;

} // namespace brisvale
