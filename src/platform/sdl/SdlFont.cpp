#include "platform/sdl/SdlFont.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

namespace {

/// The letter and size that every font must draw at its opening.
constexpr char32_t PROBE_LETTER = U'A';
constexpr double PROBE_SIZE = 16;

/// SDL measures in whole pixels. At this size they are the font's own design units.
constexpr int MEASURING_SIZE = 2048;
/// Sizes are whole points too, and at this resolution a point is a quarter pixel.
constexpr unsigned QUARTER_PIXEL_DPI = 18;

double perEm(int pixels) {
    return static_cast<double>(pixels) / MEASURING_SIZE;
}

/// The part of a rendered line that has ink, with the pen at (penX, baseline) of the surface.
GlyphMask inkOf(const SDL_Surface& surface, int penX, int baseline) {
    const auto row = [&surface](int y) {
        return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    };
    const auto blank = [&](int y) {
        return std::all_of(row(y), row(y) + surface.w, [](auto value) { return value == 0; });
    };
    int top = 0;
    int bottom = surface.h;
    while (top < bottom && blank(top)) {
        ++top;
    }
    while (top < bottom && blank(bottom - 1)) {
        --bottom;
    }
    GlyphMask mask{-penX, top - baseline, surface.w, bottom - top};
    for (int y = top; y < bottom; ++y) {
        mask.coverage.insert(mask.coverage.end(), row(y), row(y) + surface.w);
    }
    return mask;
}

} // namespace

SdlFont::SdlFont(std::string bytes, std::string_view source)
    : _bytes(std::move(bytes)), _source(source), _measuring(open()) {
    // A file cut short still has a sound header, and would then draw every text as nothing.
    if (SdlFont::rasterize(PROBE_LETTER, PROBE_SIZE).height == 0) {
        throw Error("{}: the font is damaged: it draws no \"{}\"", _source, encodeUtf8(std::u32string{PROBE_LETTER}));
    }
}

SdlFont::FontPtr SdlFont::open() const {
    FontPtr font(TTF_OpenFontRW(streamOver(_bytes), 1, MEASURING_SIZE));
    if (!font) {
        throw Error("{}: not a readable font: {}", _source, SDL_GetError());
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

FontMetrics SdlFont::metrics() {
    int xHeight = 0;
    TTF_GlyphMetrics32(_measuring.get(), U'x', nullptr, nullptr, nullptr, &xHeight, nullptr);
    // The gap between lines counts as ascent, which also puts capitals in the middle of a line.
    const int descent = -TTF_FontDescent(_measuring.get());
    return {perEm(TTF_FontLineSkip(_measuring.get()) - descent), perEm(descent), perEm(xHeight)};
}

double SdlFont::advance(char32_t character) {
    int pixels = 0;
    TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return perEm(pixels);
}

double SdlFont::kerning(char32_t left, char32_t right) {
    // SDL's own kerning call knows only the old table, which these fonts lack; its shaping knows the new one.
    return perEm(widthBetweenBars(std::u32string{left, right}) - widthBetweenBars({})) - advance(left) - advance(right);
}

int SdlFont::widthBetweenBars(std::u32string_view text) const {
    // The bars keep overhanging ink out of the width.
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), fmt::format("|{}||", encodeUtf8(text)).c_str(), &width, nullptr);
    return width;
}

GlyphMask SdlFont::rasterize(char32_t character, double pixelSize) {
    if (!_drawing) {
        _drawing = open();
    }
    TTF_Font* font = _drawing.get();
    if (std::exchange(_drawingSize, pixelSize) != pixelSize) {
        TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(pixelSize * 4)), QUARTER_PIXEL_DPI, QUARTER_PIXEL_DPI);
    }
    const SurfacePtr surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    int left = 0;
    int top = 0;
    if (!surface || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
        return {};
    }
    return inkOf(*surface, std::max(-left, 0), std::max(top, TTF_FontAscent(font)));
}

} // namespace brisvale
