#pragma once

#include <cstdint>
#include <vector>

namespace brisvale {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), the colours premultiplied.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int pixelsWide, int pixelsHigh);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace brisvale
