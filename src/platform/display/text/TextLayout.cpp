/*
 * Breaks a text into lines, finds a size at which it fits its box, and paints it. `arrange` must
 * run first: it cleans the text, picks the face and sums the advances, then `fit` tries sizes
 * through `trySize` and `nextLine`, and `align` places the lines that the last try left.
 * `_offsets` is in shares of the font size, so trying another size needs no new measuring. `paint`
 * only reads that result, apart from the pixel size it remembers between calls.
 */
#include "platform/display/text/TextLayout.h"

#include "platform/display/Painter.h"
#include "platform/display/TextEngine.h"
#include "platform/display/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisvale {

namespace {

constexpr double ENDLESS = std::numeric_limits<double>::infinity();
/// A box that was sized by measuring must hold its text in spite of rounding.
constexpr double TOLERANCE = 1e-6;
/// A text shrinks to this share of its size before a word is broken.
constexpr double SMALLEST_UNBROKEN = 0.35;
constexpr double SMALLEST = 0.01;
// Nine halvings narrow the range from 0.35 to 1 down to about 0.0013 of the full size.
constexpr int SEARCH_STEPS = 9;
/// Larger letters are drawn magnified.
constexpr double MAX_PIXEL_SIZE = 256;
constexpr double MAX_OUTLINE = 32;

/// Leaves one kind of line break, and no other control characters.
void tidy(std::u32string& text, bool oneLine) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < U' ') {
            // The pair \r\n becomes a space and a break, and `trySize` drops that space from the
            // line's end. Reading one past the last character is allowed, as a string ends in a
            // zero there.
            const bool lineBreak = text[i] == U'\n' || (text[i] == U'\r' && text[i + 1] != U'\n');
            text[i] = lineBreak && !oneLine ? U'\n' : U' ';
        }
    }
}

double shareBefore(Align align) {
    // The enumerators count as 0, 1 and 2, which puts none, half or all of the spare room before
    // the text.
    return static_cast<int>(align) / 2.0;
}

double shareBefore(VerticalAlign align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace

void TextLayout::arrange(TextRequest request, const TextFormat& format, TextEngine& engine) {
    _text = std::move(request.characters);
    tidy(_text, request.scrolls);
    _face = &engine.faceFor(format, _text);
    _offsets.assign(1, 0);
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // A space, a line break or the end counts as no neighbour, so the advance before it has no
        // kerning.
        const char32_t next = _text[i + 1] > U' ' ? _text[i + 1] : 0;
        _offsets.push_back(_offsets.back() + (_text[i] == U'\n' ? 0 : _face->advance(_text[i], next)));
    }
    fit(request, format);
    align(request, format);
    // Zero makes the next paint count as steady, so a new text is drawn at its exact size at once.
    _lastPixelSize = 0;
}

void TextLayout::fit(const TextRequest& request, const TextFormat& format) {
    const bool wraps = format.wrap && !request.scrolls;
    Breaks breaks = wraps ? Breaks::BetweenWords : Breaks::None;
    if (trySize(format.size, breaks, request)) {
        return;
    }
    double fitting = format.size * SMALLEST_UNBROKEN;
    if (!trySize(fitting, breaks, request)) {
        // This floor is taken as fitting without a try, so the search has a result even when
        // nothing fits.
        fitting = format.size * SMALLEST;
        breaks = wraps ? Breaks::Anywhere : Breaks::None;
    }
    // From here `tooLarge` is the upper end and `fitting` the lower. For size 40 with whole words
    // the range is 14 to 40, and the first try is 27.
    double tooLarge = format.size;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const double middle = (fitting + tooLarge) / 2;
        (trySize(middle, breaks, request) ? fitting : tooLarge) = middle;
    }
    // Each try overwrites `_size` and `_lines`, and the last one may have failed, so the chosen
    // size is laid out again.
    trySize(fitting, breaks, request);
}

bool TextLayout::trySize(double size, Breaks breaks, const TextRequest& request) {
    const double room = request.width > 0 && !request.scrolls ? request.width + TOLERANCE : ENDLESS;
    _size = size;
    _lines.clear();
    bool fits = true;
    // The `<=` gives an empty text one line, and a text that ends in a break an empty last line.
    for (std::size_t begin = 0; begin <= _text.size();) {
        Line line = nextLine(begin, room, breaks);
        // This must precede the trimming below, which moves `line.end`. A line break is skipped;
        // at the end of the text the extra 1 ends the loop.
        begin = line.end + (line.end == _text.size() || _text[line.end] == U'\n' ? 1 : 0);
        while (!request.scrolls && line.end > line.begin && _text[line.end - 1] == U' ') {
            --line.end;
        }
        fits = fits && widthOf(line) <= room;
        _lines.push_back(line);
    }
    const double height = static_cast<double>(_lines.size()) * _face->metrics().lineHeight() * size;
    return fits && (request.height <= 0 || height <= request.height + TOLERANCE);
}

TextLayout::Line TextLayout::nextLine(std::size_t begin, double room, Breaks breaks) const {
    std::size_t wordStart = begin;
    std::size_t end = begin;
    for (; end < _text.size() && _text[end] != U'\n'; ++end) {
        // Spaces may hang over the edge. Skipping the first character guarantees at least one per
        // line, so the loop in `trySize` advances.
        if (breaks == Breaks::None || end == begin || _text[end] == U' ') {
            continue;
        }
        // A hyphen allows a break after it, but not when it starts the word: "well-known" can be
        // split, "-5" cannot.
        const bool afterHyphen = _text[end - 1] == U'-' && end - 1 > wordStart;
        if (_text[end - 1] == U' ' || afterHyphen) {
            wordStart = end;
        }
        // When "ab cd" grows too wide at the d, the line ends at index 3, where the last word
        // began. A single word that is too wide runs on unless breaks are allowed anywhere, and
        // `trySize` then reports that it does not fit.
        if (widthOf({begin, end + 1}) > room && (wordStart > begin || breaks == Breaks::Anywhere)) {
            return {begin, wordStart > begin ? wordStart : end};
        }
    }
    return {begin, end};
}

void TextLayout::align(const TextRequest& request, const TextFormat& format) {
    const FontMetrics metrics = _face->metrics();
    _bounds = {.height = static_cast<double>(_lines.size()) * metrics.lineHeight() * _size};
    for (const Line& line : _lines) {
        _bounds.width = std::max(_bounds.width, widthOf(line));
    }
    _box = {0, 0, request.width > 0 ? request.width : _bounds.width,
            request.height > 0 ? request.height : _bounds.height};
    // A line wider than the box, as in scrolling text, starts at 0 and not to the left of it.
    const auto startOf = [&](double width) { return std::max(_box.width - width, 0.0) * shareBefore(format.align); };
    _bounds.x = startOf(_bounds.width);
    _bounds.y = (_box.height - _bounds.height) * shareBefore(format.verticalAlign);
    double baseline = _bounds.y + metrics.ascent * _size;
    for (Line& line : _lines) {
        line.origin = {startOf(widthOf(line)), baseline};
        baseline += metrics.lineHeight() * _size;
    }
}

double TextLayout::xOf(std::size_t index) const {
    // The offset counts from the start of the text, not of a line, so this suits text on one line.
    // An index past the end gives the end.
    return _bounds.x + _offsets[std::min(index, _text.size())] * _size;
}

void TextLayout::paint(Painter& painter, const TextFormat& format) const {
    const double margin = _size + (format.glow ? format.glow->size : 0);
    if (_size <= 0 || !painter.canSee({_bounds.x - margin, _bounds.y - margin, _bounds.width + 2 * margin,
                                       _bounds.height + 2 * margin})) {
        return;
    }
    const double pixelSize = rasterSize(_size * painter.pixelScale());
    if (format.glow && format.glow->size > 0) {
        // The outline shrinks with the text, in steps of a quarter pixel.
        const double outline = std::ceil(format.glow->size / format.size * pixelSize * 4) / 4;
        const Painter::Scope scope(painter);
        painter.fade(format.glow->alpha);
        paintLetters(painter, format.glow->color, pixelSize, std::min(outline, MAX_OUTLINE));
    }
    paintLetters(painter, format.color, pixelSize, 0);
    if (format.underline) {
        const double thickness = std::max(_size / 16, 1 / painter.pixelScale());
        for (const Line& line : _lines) {
            painter.fill({line.origin.x, painter.snapY(line.origin.y + _size / 10), widthOf(line), thickness},
                         format.color);
        }
    }
}

double TextLayout::rasterSize(double pixelSize) const {
    // While a text grows or shrinks it makes do with three sizes to the octave, or it would fill the cache.
    const double last = std::exchange(_lastPixelSize, pixelSize);
    const bool steady = last == 0 || std::abs(last - pixelSize) < TOLERANCE;
    // A changing size of 50 goes up to 2^(17/3), about 50.8, and then to 50.75 by quarter steps; a
    // steady 50.3 becomes 50.25.
    const double wanted = steady ? pixelSize : std::exp2(std::ceil(std::log2(pixelSize) * 3) / 3);
    return wanted > 2 ? std::min(std::round(wanted * 4) / 4, MAX_PIXEL_SIZE) : 2;
}

void TextLayout::paintLetters(Painter& painter, Color color, double pixelSize, double outline) const {
    for (const Line& line : _lines) {
        const double baseline = painter.snapY(line.origin.y);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (const Glyph glyph = _face->glyph(_text[i], pixelSize, outline); glyph.page != nullptr) {
                // The glyph's area is in shares of the size, so the letter gets its place and
                // extent from `_size`, whatever pixel size it was rasterized at.
                const Matrix pen{_size, 0, 0, _size, line.origin.x + widthOf({line.begin, i}), baseline};
                painter.drawRegion(*glyph.page, glyph.region, pen.apply(glyph.area), color);
            }
        }
    }
}

} // namespace brisvale
