#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brisvale {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), the colours premultiplied.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int pixelsWide, int pixelsHigh);

    /// The first byte of that pixel.
    std::uint8_t* at(int x, int y) { return pixels.data() + offset(x, y); }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + offset(x, y); }
    std::ptrdiff_t offset(int x, int y) const { return (std::ptrdiff_t{y} * width + x) * 4; }
    /// 0xRRGGBB of that pixel.
    std::uint32_t colorAt(int x, int y) const;
    /// A copy of that rectangle, transparent where it reaches beyond this bitmap.
    Bitmap cropped(int left, int top, int pixelsWide, int pixelsHigh) const;
    /// For pixels that were filled in with plain colours.
    void premultiply();

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace brisvale
