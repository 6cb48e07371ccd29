#pragma once

#include "platform/display/Graphics.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

namespace brisvale {

/// A TrueType font, unhinted, so that a text keeps its proportions at every size.
class SdlFont final : public FontFile {
public:
    /// Throws an `Error` that names `source` unless the font opens and draws a letter.
    SdlFont(std::string bytes, std::string_view source);

    FontMetrics metrics() override;
    double advance(char32_t character) override;
    double kerning(char32_t left, char32_t right) override;
    GlyphMask rasterize(char32_t character, double pixelSize) override;

private:
    using FontPtr = SdlPtr<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    FontPtr open() const;
    int widthBetweenBars(std::u32string_view text) const;

    Library _library;
    std::string _bytes;
    std::string _source;
    /// One stays at a large size for measuring; the other changes size to draw.
    FontPtr _measuring;
    FontPtr _drawing;
    double _drawingSize = 0;
};

} // namespace brisvale
