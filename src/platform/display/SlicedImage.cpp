/*
 * Draws a texture as a grid of three by three patches: the corners keep their size where there is
 * room, the edges stretch along one axis and the middle along both. `slice` works out one axis on
 * its own, and `paint` crosses the column slices with the row slices. They are worked out anew at
 * each paint, so a resize only has to replace the area.
 */
#include "platform/display/SlicedImage.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

/// One of the three stretches along an axis: where it is on the page, and where it is drawn.
struct Slice {
    double source = 0;
    double sourceLength = 0;
    double target = 0;
    double targetLength = 0;
};

/// A texture along one axis.
struct Axis {
    double frameLength;
    double contentStart;
    double contentLength;
    double regionStart;
    double regionLength;
};

// `length` is the size to draw. With a frame of 100, a border of 20 and a length of 200, the cuts
// are 0, 20, 80, 100 in the frame and 0, 20, 180, 200 in the drawing, so the middle 60 stretch to
// 160.
std::array<Slice, 3> slice(const Axis& axis, double length, double border) {
    // The middle keeps a sliver to stretch, and borders that do not fit shrink.
    const double sourceBorder = std::max(0.0, std::min(border, (axis.frameLength - 1) / 2));
    // With a border of 20 and a length of only 30, each border is drawn 15 long and the middle
    // gets nothing.
    const double targetBorder = std::min(sourceBorder, length / 2);
    const std::array from{0.0, sourceBorder, axis.frameLength - sourceBorder, axis.frameLength};
    const std::array to{0.0, targetBorder, length - targetBorder, length};
    const double pixels = axis.regionLength / axis.contentLength;

    std::array<Slice, 3> slices;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // Trimmed edges have no pixels, so each slice is cut to the content: where that starts at
        // 5, a first slice of 0 to 20 keeps 15 and is drawn 5 further in.
        const double start = std::max(from[i], axis.contentStart);
        const double kept = std::min(from[i + 1], axis.contentStart + axis.contentLength) - start;
        // A slice without content keeps its zero lengths. The test also guards the division below,
        // as a slice of no length keeps nothing.
        if (kept > 0) {
            const double stretch = (to[i + 1] - to[i]) / (from[i + 1] - from[i]);
            slices[i] = {axis.regionStart + (start - axis.contentStart) * pixels, kept * pixels,
                         to[i] + (start - from[i]) * stretch, kept * stretch};
        }
    }
    return slices;
}

} // namespace

SlicedImage::SlicedImage(TexturePtr texture, double width, double height, double border)
    : _texture(std::move(texture)), _area{0, 0, width, height}, _border(border) {}

void SlicedImage::resize(double width, double height) {
    _area = {0, 0, width, height};
}

void SlicedImage::paint(Painter& painter) const {
    if (!_texture || !_texture->page || _texture->content.empty()) {
        return;
    }
    const Rect& content = _texture->content;
    const Rect& region = _texture->region;
    const auto columns =
        slice({_texture->width, content.x, content.width, region.x, region.width}, _area.width, _border);
    const auto rows =
        slice({_texture->height, content.y, content.height, region.y, region.height}, _area.height, _border);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            painter.drawRegion(*_texture->page, {column.source, row.source, column.sourceLength, row.sourceLength},
                               {column.target, row.target, column.targetLength, row.targetLength}, _color,
                               _texture->opaque);
        }
    }
}

} // namespace brisvale
