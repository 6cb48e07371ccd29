/*
 * Draws a drawing, trims it and keeps the result in the cache as one line of five measures
 * followed by the packed pixels. drawTrimmed writes that entry and makeSprite reads it back, so
 * the two must agree on the order of the measures. The roofline is worked out from the pixels
 * after each fetch and is not part of the entry.
 */
#include "bake/Sprite.h"

#include "bake/Raster.h"
#include "bake/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace brisvale::bake {
namespace {

/// A clear pixel around a shape lets its edge fade out when it is turned or scaled.
constexpr int CLEAR_MARGIN = 1;
constexpr int ROOFLINE_COLUMNS = 32;
/// In square units: about a twentieth of the screen.
constexpr double LEAST_WORTH_SKIPPING = 150'000;

/// A line of measures, and then the pixels.
std::string drawTrimmed(const Drawing& drawing, double scale) {
    const Image whole = rasterise(drawing, scale);
    const PixelRect kept = whole.inkBounds(CLEAR_MARGIN);
    const Image trimmed = whole.cropped(kept);
    return fmt::format("{} {} {} {} {:d}\n", kept.x, kept.y, kept.width, kept.height, trimmed.opaque()) +
           trimmed.pack();
}

std::vector<int> rooflineOf(const Sprite& sprite, double scale) {
    const double leastPixels = LEAST_WORTH_SKIPPING * scale * scale;
    if (sprite.opaque || sprite.kept.width * sprite.kept.height < leastPixels) {
        return {};
    }
    const Image image = Image::unpack(sprite.pixels);
    std::vector<int> roofline;
    for (int column = 0; column < ROOFLINE_COLUMNS; ++column) {
        // Filtering spreads a neighbour's outermost pixels into the column.
        const int left = std::max(image.width() * column / ROOFLINE_COLUMNS - 1, 0);
        // The right bound is exclusive and rounded down, hence 2 where the left has 1: in an image
        // 100 wide, column 1 covers 3.125 to 6.25 and looks at pixels 2 to 7.
        const int right = std::min(image.width() * (column + 1) / ROOFLINE_COLUMNS + 2, image.width());
        const PixelRect ink = image.cropped({left, 0, right - left, image.height()}).inkBounds(CLEAR_MARGIN);
        roofline.push_back(ink.height > 0 ? ink.y : image.height());
    }
    // Each clear row is worth one column's width in pixels, so this is an area to hold against the
    // threshold.
    const double skipped = std::accumulate(roofline.begin(), roofline.end(), 0.0) * image.width() / ROOFLINE_COLUMNS;
    return skipped < leastPixels ? std::vector<int>() : roofline;
}

} // namespace

void Sprite::reframe(const Rect& view, const Rect& bounds) {
    // With the view at 0 and the bounds at -10, the view's corner lies 10 units into the frame.
    left = view.x - bounds.x;
    top = view.y - bounds.y;
    width = bounds.width;
    height = bounds.height;
}

Sprite makeSprite(std::string name, const Drawing& drawing, double scale, Cache& cache) {
    // The key holds the scale and the whole SVG text, so a change to either asks for another
    // entry.
    const std::string entry = cache.fetch(fmt::format("sprite {} {}", scale, toText(drawing.root())),
                                          [&] { return drawTrimmed(drawing, scale); });
    const size_t lineEnd = entry.find('\n');
    Sprite sprite{.name = std::move(name),
                  .source = drawing.file,
                  .width = drawing.view.width,
                  .height = drawing.view.height,
                  .pixels = entry.substr(lineEnd + 1)};
    std::istringstream measures(entry.substr(0, lineEnd));
    measures >> sprite.kept.x >> sprite.kept.y >> sprite.kept.width >> sprite.kept.height >> sprite.opaque;
    sprite.roofline = rooflineOf(sprite, scale);
    return sprite;
}

} // namespace brisvale::bake
