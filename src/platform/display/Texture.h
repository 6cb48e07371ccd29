#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace brisvale {

class TexturePage;
struct Texture;
using TexturePtr = std::shared_ptr<const Texture>;
using TextureVector = std::vector<TexturePtr>;

/// A picture that can be drawn: a region of a page, and its place within a frame that may have been trimmed.
struct Texture {
    /// A texture of its own page, `scale` pixels to the unit.
    static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1);

    std::string name;
    /// The untrimmed size, in stage units.
    double width = 0;
    double height = 0;
    /// The part of that which has pixels.
    Rect content;
    std::shared_ptr<TexturePage> page;
    /// Where those pixels are on the page.
    Rect region;
    bool opaque = false;
    /// If not empty, the region is so many equally wide columns, and this share of each is clear at the top.
    std::vector<double> roofline;
};

} // namespace brisvale
