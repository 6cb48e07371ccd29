#pragma once

#include <string_view>

namespace brisvale {

/// Knows the fonts, and turns texts into glyphs on shared pages.
class TextEngine final {
public:
    /// Registers the bitmap font of those two shipped files under the face that it names; again is harmless.
    void registerBitmapFont(std::string_view texturePath, std::string_view descriptionPath);
};

} // namespace brisvale
