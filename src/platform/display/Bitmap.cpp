/*
 * Allocates, reads, crops and premultiplies pixels in one block of bytes, using offset for both
 * positions and the total size.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>

namespace brisvale {

// A negative size becomes 0. The buffer's size relies on width and height being declared, and so
// set, before pixels.
Bitmap::Bitmap(int pixelsWide, int pixelsHigh)
    : width(std::max(pixelsWide, 0)),
      height(std::max(pixelsHigh, 0)),
      pixels(static_cast<std::size_t>(offset(0, height))) {}

std::uint32_t Bitmap::colorAt(int x, int y) const {
    const std::uint8_t* pixel = at(x, y);
    return std::uint32_t{pixel[0]} << 16U | std::uint32_t{pixel[1]} << 8U | pixel[2];
}

Bitmap Bitmap::cropped(int left, int top, int pixelsWide, int pixelsHigh) const {
    Bitmap part(pixelsWide, pixelsHigh);
    // With left -2 and a part 5 wide, columns 0 to 2 land in columns 2 to 4.
    const int from = std::max(left, 0);
    const int to = std::min(left + part.width, width);
    for (int y = std::max(top, 0); from < to && y < std::min(top + part.height, height); ++y) {
        std::copy(at(from, y), at(to, y), part.at(from - left, y - top));
    }
    return part;
}

void Bitmap::premultiply() {
    for (std::uint8_t *pixel = at(0, 0), *end = at(0, height); pixel != end; pixel += 4) {
        if (const unsigned alpha = pixel[3]; alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
}

} // namespace brisvale
