#pragma once

#include "platform/display/text/Typeface.h"

#include <map>
#include <tuple>

namespace brisvale {

/// The letters of all scalable faces at the sizes shown, packed in rows on a few shared pages.
class GlyphCache final {
public:
    explicit GlyphCache(Graphics& graphics) : _graphics(graphics) {}

    const Glyph& glyph(FontFile& font, char32_t character, double pixelSize, double outline);
    /// Starts afresh when too many pages have filled up. Only between frames.
    void trim();
    int pageCount() const { return static_cast<int>(_pages.size()); }

private:
    using Key = std::tuple<char32_t, double, double, const FontFile*>;

    Glyph store(const GlyphMask& mask, double pixelSize);
    void makeRoom(int width, int height);

    Graphics& _graphics;
    std::map<Key, Glyph> _glyphs;
    std::vector<std::shared_ptr<TexturePage>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace brisvale
