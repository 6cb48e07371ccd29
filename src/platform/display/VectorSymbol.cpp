/*
 * Loads a symbol's frames as SVG text and turns part of one into pixels on demand. `load` reads
 * the library's XML and then the file of every frame, so a missing file shows at loading rather
 * than at drawing. `draw` renders the whole frame at the reduced size and cuts the region out,
 * keeping nothing for the next call. The display is held by a plain pointer and must outlive the
 * symbol.
 */
#include "platform/display/VectorSymbol.h"

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"
#include "platform/display/Display.h"
#include "platform/display/Graphics.h"

#include <cmath>

namespace brisvale {

VectorSymbol::VectorSymbol(Display& display, double width, double height, std::vector<Frame> frames)
    : _display(&display), _width(width), _height(height), _frames(std::move(frames)) {}

VectorSymbol VectorSymbol::load(Display& display, std::string_view library, std::string_view name) {
    const std::string path = fmt::format("symbols/{}.xml", library);
    const XmlDocument document = display.files().readXml(path);
    const pugi::xml_node symbol = document.root().find_child_by_attribute("symbol", "name", std::string(name).c_str());
    if (symbol.empty()) {
        throw Error("{}: there is no symbol \"{}\"", path, name);
    }
    std::vector<Frame> frames;
    for (const pugi::xml_node frame : symbol.children("frame")) {
        const std::string file = frame.attribute("file").value();
        frames.push_back({display.files().read(file), frame.attribute("label").value(), file});
    }
    VectorSymbol loaded(display, numberAttribute(symbol, "width"), numberAttribute(symbol, "height"),
                        std::move(frames));
    loaded._source = fmt::format("{}: {}", path, name);
    return loaded;
}

Bitmap VectorSymbol::draw(std::size_t frame, const Rect& region, double reduction) const {
    if (frame >= _frames.size()) {
        throw Error("{}: there is no frame {}", _source, frame);
    }
    // Divides, so the reduction must not be 0: 101 units at a reduction of 2 are 50.5, which
    // rounds to 51 pixels.
    const auto nearest = [reduction](double units) { return toInt(std::round(units / reduction)); };
    const Frame& drawing = _frames[frame];
    const std::string_view source = drawing.file.empty() ? std::string_view(_source) : drawing.file;
    // A drawing whose width rounds to no pixels is not rendered; an empty bitmap is cropped in its
    // place.
    const Bitmap whole =
        nearest(_width) > 0 ? _display->graphics().drawSvg(drawing.svg, nearest(_width), source) : Bitmap();
    // The corner is rounded but the size is cut off: at a reduction of 2, an x of 11 becomes 6 and
    // a width of 21 becomes 10.
    return whole.cropped(nearest(region.x), nearest(region.y), toInt(region.width / reduction),
                         toInt(region.height / reduction));
}

} // namespace brisvale
