/*
 * Serves letters from a picture that was drawn beforehand. The constructor reads the description
 * once and converts its pixel measures to shares of the font size, which the layout multiplies by
 * the size it wants. The other methods just look letters up. Each glyph points at the page that
 * the face owns, so it must not outlive the face.
 */
#include "platform/display/text/BitmapFace.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Xml.h"
#include "platform/display/atlas/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

BitmapFace::BitmapFace(const Files& files, std::string_view texturePath, std::string_view descriptionPath)
    : _page(TexturePage::fromFile(files, texturePath)) {
    const XmlDocument document = files.readXml(descriptionPath);
    const pugi::xml_node font = document.root();
    const double size = numberAttribute(font, "size");
    const double base = numberAttribute(font, "base");
    _name = font.attribute("face").value();
    if (_name.empty() || !std::isfinite(size) || size <= 0) {
        throw Error("{}: not a font with a face and a size", descriptionPath);
    }
    // With size 40, base 32 and line height 48 this gives 0.8 above the baseline and 0.4 below it.
    _metrics = {base / size, (numberAttribute(font, "lineHeight") - base) / size, 0.5};
    for (const pugi::xml_node glyph : font.children("glyph")) {
        const auto number = [glyph](const char* name) { return numberAttribute(glyph, name); };
        // Heights count down from the baseline: a top of 4 with base 32 and size 40 becomes -0.7.
        const Rect area{number("left") / size, (number("top") - base) / size, number("w") / size, number("h") / size};
        _letters[static_cast<char32_t>(intAttribute(glyph, "code"))] = {
            .fill = {_page.get(), {number("x"), number("y"), number("w"), number("h")}, area},
            .outline = {_page.get(), {number("outlineX"), number("outlineY"), number("w"), number("h")}, area},
            .advance = number("advance") / size};
    }
}

bool BitmapFace::canShow(std::u32string_view text) const {
    // A line break passes because the layout never draws it.
    return std::ranges::all_of(text, [this](char32_t each) { return each == U'\n' || _letters.contains(each); });
}

double BitmapFace::advance(char32_t character, char32_t /*next*/) {
    const auto letter = _letters.find(character);
    return letter != _letters.end() ? letter->second.advance : 0;
}

Glyph BitmapFace::glyph(char32_t character, double /*pixelSize*/, double outline) {
    const auto letter = _letters.find(character);
    if (letter == _letters.end()) {
        return {};
    }
    return outline > 0 ? letter->second.outline : letter->second.fill;
}

} // namespace brisvale
