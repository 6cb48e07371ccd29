/*
 * Reads the XML of an atlas into textures that all share one page. `readAtlasDescription` checks
 * the root and the scale, then has `readFrame` build a texture for each frame element, in document
 * order. The first error found throws with the name of the source, and no textures are returned.
 * Regions stay in page pixels, while contents and frame sizes are in units.
 */
#include "platform/display/atlas/AtlasDescription.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"
#include "platform/display/atlas/TexturePage.h"

#include <cmath>
#include <sstream>

namespace brisvale {

namespace {

// Edges may touch: on a page 256 wide, a region at 192 may be 64 wide. A region without size
// passes too.
bool liesWithin(const Rect& region, const TexturePage& page) {
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.right() <= page.width() && region.bottom() <= page.height();
}

TexturePtr readFrame(pugi::xml_node frame, double scale, std::string_view source,
                     const std::shared_ptr<TexturePage>& page) {
    auto texture = std::make_shared<Texture>();
    texture->name = frame.attribute("name").value();
    if (texture->name.empty()) {
        throw Error("{}: a frame has no name", source);
    }
    // The error quotes the frame's name, so that has to be read first. Infinities are refused as
    // well, which leaves only finite numbers for the checks below.
    const auto number = [&](const char* name, double whenMissing = 0) {
        const double value = numberAttribute(frame, name, whenMissing);
        if (!std::isfinite(value)) {
            throw Error("{}: the {} of the frame \"{}\" is not a number", source, name, texture->name);
        }
        return value;
    };
    texture->page = page;
    texture->region = {number("x"), number("y"), number("w"), number("h")};
    if (!liesWithin(texture->region, *page)) {
        throw Error("{}: the frame \"{}\" does not lie within its page of {} by {} pixels", source, texture->name,
                    page->width(), page->height());
    }
    // Only the lengths are divided by the scale; `left` and `top` count as units already. At a
    // scale of 2, a region 100 wide with a `left` of 10 covers 10 to 60.
    texture->content = {number("left"), number("top"), texture->region.width / scale, texture->region.height / scale};
    // Without a `width` the frame ends where its content does, at 60 in that example, so nothing
    // counts as trimmed on the right.
    texture->width = number("width", texture->content.right());
    texture->height = number("height", texture->content.bottom());
    texture->opaque = frame.attribute("opaque").as_bool();
    std::istringstream roofline(frame.attribute("roofline").value());
    for (std::string word; roofline >> word;) {
        // Each word is a height in page pixels: 15 in a region 60 high gives 0.25. In a region of
        // no height the division gives an infinity or no number, and both are refused below.
        const double share = toNumber(word) / texture->region.height;
        if (std::isnan(share) || share < 0 || share > 1) {
            throw Error("{}: the roofline of the frame \"{}\" does not lie within it", source, texture->name);
        }
        texture->roofline.push_back(share);
    }
    return texture;
}

} // namespace

TextureVector readAtlasDescription(std::string_view xml, std::string_view source,
                                   const std::shared_ptr<TexturePage>& page, double defaultScale) {
    const XmlDocument document = XmlDocument::parse(xml, source);
    const double scale = numberAttribute(document.root(), "scale", defaultScale);
    // The scale is a divisor in `readFrame`, so the caller's default has to pass this test too.
    if (std::string_view(document.root().name()) != "atlas" || !std::isfinite(scale) || scale <= 0) {
        throw Error("{}: not an atlas with a positive scale", source);
    }
    TextureVector textures;
    for (const pugi::xml_node frame : document.root().children("frame")) {
        textures.push_back(readFrame(frame, scale, source, page));
    }
    return textures;
}

} // namespace brisvale
