#pragma once

#include "bake/Files.h"
#include "bake/Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace brisvale::bake {

/// A letter in white, twice at the same size and place: as it is, and fattened. Both are empty for a space.
struct Glyph {
    Image fill;
    Image outline;
    /// From the pen's position at the top of the line to the images' corner.
    int left = 0;
    int top = 0;
    int advance = 0;
};

/// A font file, opened at one size in pixels.
class Typeface final {
public:
    Typeface(fs::path file, int size);

    int lineHeight() const;
    /// From the top of the line to the baseline.
    int base() const;
    /// A letter that the font lacks is an error.
    Glyph draw(char32_t code, int outlineWidth) const;

private:
    fs::path _file;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    /// Owned by the library.
    FT_Face _face = nullptr;
};

} // namespace brisvale::bake
