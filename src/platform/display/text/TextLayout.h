#pragma once

#include "platform/display/TextFormat.h"

#include <vector>

namespace brisvale {

class Painter;
class TextEngine;
class Typeface;

/// A text and the room that it has. A side of 0 follows the text.
struct TextRequest {
    std::u32string characters;
    double width = 0;
    double height = 0;
    /// The text stays on one line, and reaches beyond the box's sides instead of shrinking.
    bool scrolls = false;
};

/// A text broken into lines and fitted to its box. Outline and fill are both drawn from it.
class TextLayout final {
public:
    void arrange(TextRequest request, const TextFormat& format, TextEngine& engine);
    void paint(Painter& painter, const TextFormat& format) const;

    const Rect& box() const { return _box; }
    /// Of all lines together.
    const Rect& bounds() const { return _bounds; }
    std::size_t length() const { return _text.size(); }
    /// In a text of one line, where that character begins.
    double xOf(std::size_t index) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Where the pen starts.
        Point origin;
    };

    enum class Breaks { None, BetweenWords, Anywhere };

    void fit(const TextRequest& request, const TextFormat& format);
    /// Breaks the lines for that size, and tells whether they fit.
    bool trySize(double size, Breaks breaks, const TextRequest& request);
    Line nextLine(std::size_t begin, double room, Breaks breaks) const;
    void align(const TextRequest& request, const TextFormat& format);
    double widthOf(const Line& line) const { return (_offsets[line.end] - _offsets[line.begin]) * _size; }
    double rasterSize(double pixelSize) const;
    void paintLetters(Painter& painter, Color color, double pixelSize, double outline) const;

    Typeface* _face = nullptr;
    std::u32string _text;
    /// The pen's place before each character and after the last, on one endless line at a size of 1.
    std::vector<double> _offsets;
    std::vector<Line> _lines;
    double _size = 0;
    Rect _box;
    Rect _bounds;
    mutable double _lastPixelSize = 0;
};

} // namespace brisvale
