/*
 * Rasterizes letters on first use and packs them on shared pages. `glyph` looks a letter up by
 * character, size, outline and font; when it is new, the mask is fattened if an outline is wanted,
 * and `store` copies it to the place that `makeRoom` finds. The position and row height belong to
 * the last page, the only one that still takes letters.
 */
#include "platform/display/text/GlyphCache.h"

#include "platform/display/atlas/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisvale {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int MAX_PAGES = 3;
/// A clear border around each glyph, drawn with it, lets its edge fall between pixels.
constexpr int BORDER = 1;

float coverageAt(const GlyphMask& mask, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < mask.width && y < mask.height;
    return inside ? static_cast<float>(mask.coverage.begin()[y * mask.width + x]) : 0;
}

bool isInterior(const GlyphMask& mask, int x, int y) {
    return std::min({coverageAt(mask, x, y), coverageAt(mask, x - 1, y), coverageAt(mask, x + 1, y),
                     coverageAt(mask, x, y - 1), coverageAt(mask, x, y + 1)}) == 255;
}

/// Rolls a disc along the shape's edge. A pixel's coverage tells how far the edge reaches into it, which keeps the
/// result smooth.
GlyphMask fatten(const GlyphMask& mask, double radius) {
    // A pixel gets some coverage up to a distance just below radius + 1, so the disc must reach
    // that far. A radius of 2.5 gives a reach of 4 and a side of 9.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int side = 2 * reach + 1;
    std::vector<float> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            disc.push_back(static_cast<float>(255 * (radius - std::hypot(x, y))));
        }
    }

    GlyphMask fat{mask.left - reach, mask.top - reach, mask.width + 2 * reach, mask.height + 2 * reach};
    fat.coverage.resize(static_cast<std::size_t>(fat.width) * static_cast<std::size_t>(fat.height));
    const auto stamp = [&](int left, int top, float coverage) {
        auto height = disc.begin();
        for (int y = top; y < top + side; ++y) {
            for (std::uint8_t& pixel :
                 std::span(&fat.coverage.begin()[y * fat.width + left], static_cast<std::size_t>(side))) {
                // The disc holds 255 times the distance left to its rim. With radius 2.5, a full
                // pixel adds 255 to -127.5 at distance 3, which leaves 127. Taking the larger
                // value makes the order of the stamps irrelevant.
                pixel = std::max(pixel, static_cast<std::uint8_t>(std::clamp(*height++ + coverage, 0.F, 255.F)));
            }
        }
    };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // The discs of the edge pixels do the widening, so an inner pixel costs one write
            // instead of a whole disc.
            if (isInterior(mask, x, y)) {
                fat.coverage.begin()[(y + reach) * fat.width + x + reach] = 255;
            } else if (const float coverage = coverageAt(mask, x, y); coverage > 0) {
                // The mask's pixel lies at x + reach, y + reach in the larger one, so x, y is the
                // corner of its disc.
                stamp(x, y, coverage);
            }
        }
    }
    return fat;
}

} // namespace

const Glyph& GlyphCache::glyph(FontFile& font, char32_t character, double pixelSize, double outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, outline, &font});
    if (isNew) {
        if (const GlyphMask mask = font.rasterize(character, pixelSize); !mask.coverage.empty()) {
            // An empty mask, such as a space may give, leaves the empty glyph in the map, so it is
            // not rasterized again.
            entry->second = store(outline > 0 ? fatten(mask, outline) : mask, pixelSize);
        }
    }
    return entry->second;
}

void GlyphCache::trim() {
    if (pageCount() > MAX_PAGES) {
        // Glyphs hold plain pointers to pages, so both go together. The position needs no reset,
        // since `makeRoom` does that when there is no page.
        _glyphs.clear();
        _pages.clear();
    }
}

Glyph GlyphCache::store(const GlyphMask& mask, double pixelSize) {
    Bitmap cell(mask.width + 2 * BORDER, mask.height + 2 * BORDER);
    if (cell.width > PAGE_SIZE || cell.height > PAGE_SIZE) {
        return {};
    }
    auto coverage = mask.coverage.begin();
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            std::fill_n(cell.at(x + BORDER, y + BORDER), 4, *coverage++);
        }
    }
    makeRoom(cell.width, cell.height);
    _pages.back()->texture(_graphics).upload(cell, _x, _y);
    const Rect region{static_cast<double>(_x), static_cast<double>(_y), static_cast<double>(cell.width),
                      static_cast<double>(cell.height)};
    _x += cell.width;
    // The region is in pixels of the page, the area in shares of the size: with `left` 3 and a
    // pixel size of 32 the area starts at 2 / 32 = 0.0625.
    return {_pages.back().get(),
            region,
            {(mask.left - BORDER) / pixelSize, (mask.top - BORDER) / pixelSize, cell.width / pixelSize,
             cell.height / pixelSize}};
}

void GlyphCache::makeRoom(int width, int height) {
    if (_x + width > PAGE_SIZE) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    // The height is checked after a possible change of row, because that moves `_y`.
    if (_pages.empty() || _y + height > PAGE_SIZE) {
        _pages.push_back(std::make_shared<TexturePage>(Bitmap(PAGE_SIZE, PAGE_SIZE)));
        _x = _y = _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, height);
}

} // namespace brisvale
