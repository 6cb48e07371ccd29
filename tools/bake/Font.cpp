/*
 * Turns a font declaration into one PNG and an XML table of its glyphs. bakeFont checks the sizes,
 * finds the typeface, draws a fill and an outline for each code and hands them to makePages as
 * separate sprites. The names from cellName tie the steps together: the sprites go in under them,
 * and describe looks their places up by them again.
 */
#include "bake/Font.h"

#include "bake/AtlasSet.h"
#include "bake/Error.h"
#include "bake/Page.h"
#include "bake/Typeface.h"
#include "bake/Xml.h"

#include <set>

namespace brisvale::bake {
namespace {

constexpr unsigned LAST_CODE = 0x10FFFF;
constexpr int MAX_SIZE = 512;

// Takes the first file with exactly this name, in whatever order the folders are listed. With the
// error code, a missing folder gives an empty walk and so ends in the Error below, which names the
// declaration.
fs::path findTypeface(const fs::path& declaration, const std::string& name, const fs::path& fonts) {
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fonts, absent)) {
        if (entry.path().filename() == name) {
            return entry;
        }
    }
    throw Error(declaration, "there is no typeface \"{}\" in {}", name, fonts.string());
}

std::set<char32_t> codesOf(pugi::xml_node font) {
    std::set<char32_t> codes;
    for (const pugi::xml_node range : font.children("glyphs")) {
        const unsigned first = range.attribute("from").as_uint();
        // Without "to" a range is a single code: from 65 alone gives 65, from 65 to 67 gives
        // three. The cap also ends the loop, since an unsigned counter can never pass the largest
        // unsigned "to". Ranges may overlap, as the set keeps each code once.
        for (unsigned code = first; code <= std::min(range.attribute("to").as_uint(first), LAST_CODE); ++code) {
            codes.insert(code);
        }
    }
    return codes;
}

std::string cellName(char32_t code, bool outline) {
    return fmt::format("{} {}", outline ? "outline" : "fill", static_cast<unsigned>(code));
}

Sprite cell(std::string name, const Image& image, const fs::path& source) {
    return {.name = std::move(name),
            .source = source,
            .kept = {0, 0, image.width(), image.height()},
            .pixels = image.pack()};
}

std::string describe(char32_t code, const Glyph& glyph, const Page& page) {
    const PixelRect fill = page.entries.at(cellName(code, false)).place;
    const PixelRect outline = page.entries.at(cellName(code, true)).place;
    // The width and height are written once, from the fill, so both pictures of a glyph have to be
    // the same size.
    return fmt::format(R"(  <glyph code="{}" x="{}" y="{}" outlineX="{}" outlineY="{}" w="{}" h="{}" )"
                       R"(left="{}" top="{}" advance="{}"/>)"
                       "\n",
                       static_cast<unsigned>(code), fill.x, fill.y, outline.x, outline.y, fill.width, fill.height,
                       glyph.left, glyph.top, glyph.advance);
}

} // namespace

FileSet bakeFont(const fs::path& declaration, const fs::path& fonts, Cache& cache) {
    const pugi::xml_document document = loadXml(declaration, "font");
    const pugi::xml_node font = document.document_element();
    const int size = font.attribute("size").as_int();
    const int outline = font.attribute("outline").as_int();
    if (size < 1 || size > MAX_SIZE || outline < 0 || outline > size) {
        throw Error(declaration, "size must be 1 to {}, and outline 0 to size", MAX_SIZE);
    }
    const Typeface typeface(findTypeface(declaration, font.attribute("file").value(), fonts), size);

    std::map<char32_t, Glyph> glyphs;
    std::vector<Sprite> cells;
    for (const char32_t code : codesOf(font)) {
        const Glyph& glyph = glyphs[code] = typeface.draw(code, outline);
        cells.push_back(cell(cellName(code, false), glyph.fill, declaration));
        cells.push_back(cell(cellName(code, true), glyph.outline, declaration));
    }
    const std::vector<Page> pages = makePages(cells, LOW_SET.maxPageSide, cache);
    // The XML has no field for a page, so a glyph on a second one could not be found.
    if (pages.size() != 1) {
        throw Error(declaration, "the glyphs take {} pages, not one", pages.size());
    }

    // The face is free text and needs escaping; the other values are numbers.
    std::string xml =
        fmt::format("<font face=\"{}\" size=\"{}\" lineHeight=\"{}\" base=\"{}\">\n",
                    escaped(font.attribute("face").value()), size, typeface.lineHeight(), typeface.base());
    for (const auto& [code, glyph] : glyphs) {
        xml += describe(code, glyph, pages.front());
    }
    return {{"boot/FontTexture.png", pages.front().png}, {"boot/FontXml.xml", xml + "</font>\n"}};
}

} // namespace brisvale::bake
