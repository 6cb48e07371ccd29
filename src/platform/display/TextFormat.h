#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>

namespace brisvale {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// An outline around the letters.
struct Glow {
    Color color = 0x1E2230;
    double alpha = 1;
    /// How far it reaches, in the text's units.
    double size = 5;

    bool operator==(const Glow&) const = default;
};

struct TextFormat {
    /// "Calibri" and "Arial" are drawn with Carlito; any other face is the bitmap font of that name where one is
    /// registered and has the letters, and Roboto Black Italic otherwise.
    std::string font = "Calibri";
    double size = 40;
    Color color = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    std::optional<Glow> glow;
    /// Breaks lines between words at the box's width.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace brisvale
