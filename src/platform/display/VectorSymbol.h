#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace brisvale {

class Display;

/// A drawing of one or more frames that stays vectors until it is asked for pixels.
class VectorSymbol final {
public:
    struct Frame {
        std::string svg;
        /// May be empty.
        std::string label;
        /// Where the drawing came from, which its errors name; empty for one made in memory.
        std::string file;
    };

    VectorSymbol(Display& display, double width, double height, std::vector<Frame> frames);

    /// From "symbols/<library>.xml". Throws an `Error` that names a library, symbol or file that is not there.
    static VectorSymbol load(Display& display, std::string_view library, std::string_view name);

    double width() const { return _width; }
    double height() const { return _height; }
    const std::vector<Frame>& frames() const { return _frames; }

    /// Draws `region` of a frame (counted from 0) into a transparent bitmap that is `reduction` times smaller,
    /// truncated to whole pixels.
    Bitmap draw(std::size_t frame, const Rect& region, double reduction) const;

private:
    Display* _display;
    double _width;
    double _height;
    std::vector<Frame> _frames;
    std::string _source = "a vector symbol";
};

} // namespace brisvale
