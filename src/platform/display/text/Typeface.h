#pragma once

#include "platform/display/Graphics.h"

namespace brisvale {

class TexturePage;

/// A letter that is ready to draw.
struct Glyph {
    /// Null for one that shows nothing.
    TexturePage* page = nullptr;
    Rect region;
    /// From the pen on the baseline, for a size of 1.
    Rect area;
};

/// A face in one style, scalable or made of bitmaps. Its measures are for a size of 1.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual FontMetrics metrics() const = 0;
    /// How far the pen moves over `character`, with the kerning towards `next`, which is 0 where none follows.
    virtual double advance(char32_t character, char32_t next) = 0;
    /// The white shape that looks best at that size, fattened by `outline` pixels. It is valid for this frame.
    virtual Glyph glyph(char32_t character, double pixelSize, double outline) = 0;
};

} // namespace brisvale
