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
    /// The pixels of the frame that are kept.
    PixelRect kept;
    bool opaque = false;
    /// Those pixels, as Image::pack gives them.
    std::string pixels;
};

/// Draws and trims a drawing at so many pixels per unit, unless the cache has that already.
Sprite makeSprite(std::string name, const Drawing& drawing, double scale, Cache& cache);

} // namespace brisvale::bake
