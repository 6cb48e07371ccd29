#include "bake/Sprite.h"

#include "bake/Raster.h"
#include "bake/Xml.h"

#include <fmt/core.h>

#include <sstream>

namespace brisvale::bake {
namespace {

/// A clear pixel around a shape lets its edge fade out when it is turned or scaled.
constexpr int CLEAR_MARGIN = 1;

/// A line of measures, and then the pixels.
std::string drawTrimmed(const Drawing& drawing, double scale) {
    const Image whole = rasterise(drawing, scale);
    const PixelRect kept = whole.inkBounds(CLEAR_MARGIN);
    const Image trimmed = whole.cropped(kept);
    return fmt::format("{} {} {} {} {:d}\n", kept.x, kept.y, kept.width, kept.height, trimmed.opaque()) +
           trimmed.pack();
}

} // namespace

void Sprite::reframe(const Rect& view, const Rect& bounds) {
    left = view.x - bounds.x;
    top = view.y - bounds.y;
    width = bounds.width;
    height = bounds.height;
}

Sprite makeSprite(std::string name, const Drawing& drawing, double scale, Cache& cache) {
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
    return sprite;
}

} // namespace brisvale::bake
