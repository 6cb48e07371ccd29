#pragma once

#include "bake/Cache.h"
#include "bake/Image.h"
#include "bake/Studio.h"

namespace brisvale::bake {

/// A frame that is drawn and trimmed, and waits for its place on a page.
struct Sprite {
    std::string name;
    /// The file to blame if it fits on no page.
    fs::path source;
    /// The untrimmed frame's size, in the units that the game measures it in.
    double width = 0;
    double height = 0;
    /// Where the drawn view's corner lies in the frame, in the same units.
    double left = 0;
    double top = 0;
    /// The pixels of the view that are kept.
    PixelRect kept;
    bool opaque = false;
    /// Those pixels, as Image::pack gives them.
    std::string pixels;
    /// The clear rows at the top of each of some equally wide columns. Empty unless the game gains by leaving them out.
    std::vector<int> roofline;

    /// Makes another rectangle of the drawing the frame. What is drawn may then reach beyond it.
    void reframe(const Rect& view, const Rect& bounds);
};

/// Draws and trims a drawing at so many pixels per unit, unless the cache has that already.
Sprite makeSprite(std::string name, const Drawing& drawing, double scale, Cache& cache);

} // namespace brisvale::bake
