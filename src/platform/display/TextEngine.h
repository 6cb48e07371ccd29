#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/TextFormat.h"

#include <array>
#include <map>
#include <string_view>

namespace brisvale {

class BitmapFace;
class Files;
class GlyphCache;
class Typeface;

/// Knows the fonts, and turns texts into glyphs on shared pages. A font file is opened at its first use.
class TextEngine final {
public:
    static constexpr std::string_view REGULAR = "fonts/Carlito-Regular.ttf";
    static constexpr std::string_view BOLD = "fonts/Carlito-Bold.ttf";
    static constexpr std::string_view ITALIC = "fonts/Carlito-Italic.ttf";
    static constexpr std::string_view BOLD_ITALIC = "fonts/Carlito-BoldItalic.ttf";
    /// That of titles and of every text that a bitmap font cannot show.
    static constexpr std::string_view TITLES = "fonts/Roboto-BlackItalic.ttf";
    static constexpr std::array SCALABLE_FONTS{REGULAR, BOLD, ITALIC, BOLD_ITALIC, TITLES};

    TextEngine(const Files& files, Graphics& graphics);
    ~TextEngine();

    /// Registers the bitmap font of those two shipped files under the face that it names; again is harmless.
    void registerBitmapFont(std::string_view texturePath, std::string_view descriptionPath);

    /// Opens every font file now rather than at its first use, so that a missing or damaged one throws its `Error`
    /// at the start. The italic faces are otherwise only opened by web pages.
    void openScalableFonts();

    /// The width of the text on one line, spaces included, at the format's size.
    double measure(std::string_view text, const TextFormat& format);
    /// At the format's size. A text field's lines are `lineHeight` apart.
    FontMetrics metrics(const TextFormat& format);

    /// The face that draws this text. It lives as long as the engine.
    Typeface& faceFor(const TextFormat& format, std::u32string_view text);
    /// Keeps the glyph pages within their bound. Only between frames.
    void trimCache();
    int glyphPageCount() const;

private:
    Typeface& scalableFace(std::string_view path);

    const Files& _files;
    Graphics& _graphics;
    std::unique_ptr<GlyphCache> _cache;
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> _scalableFaces;
    std::map<std::string, std::unique_ptr<BitmapFace>, std::less<>> _bitmapFaces;
};

} // namespace brisvale
