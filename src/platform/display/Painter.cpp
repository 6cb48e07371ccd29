/*
 * Walks node trees and gathers their visible quads as vertices and batches, which are sent to the
 * graphics once the walk is over. The matrix, alpha and clip in `_state` apply to whatever is
 * painted next; `paintTree` changes them for a node and its children and restores them through a
 * `Scope`. Everything drawn ends in `addQuad`, which drops what cannot be seen and lets
 * `addToBatch` extend the last batch or open another.
 */
#include "platform/display/Painter.h"

#include "platform/display/atlas/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

namespace {

/// Below this share of the screen, blending an opaque quad costs less than the two draw calls that it would split off.
constexpr double SMALL_QUAD = 0.125;

// Uses the low 8 bits of each shifted value. 0xFF8000 at alpha 0.5 gives 128, 64, 0 and 128. Alpha
// must not exceed 1, or a channel would overflow its byte; `addQuad` limits it.
Vertex::Tint premultiplied(Color color, double alpha) {
    const auto channel = [alpha](Color value) {
        return static_cast<std::uint8_t>(std::lrint((value & 0xFFU) * alpha));
    };
    return {channel(color >> 16U), channel(color >> 8U), channel(color), channel(0xFF)};
}

// Rounds the edges and not the size, so areas that touch still touch afterwards. From 0.4 with
// width 10.2, the right edge 10.6 becomes 11, and a neighbour starting at 10.6 starts at 11 too.
Rect wholePixels(const Rect& area) {
    const double left = std::round(area.x);
    const double top = std::round(area.y);
    return {left, top, std::round(area.right()) - left, std::round(area.bottom()) - top};
}

// Each roofline entry is the share of the height left out at the top of its column. With four
// columns, 100 by 80 and an entry of 0.25, column 2 starts 50 across and 20 down and measures 25
// by 60.
Rect underRoof(const Rect& whole, const std::vector<double>& roofline, std::size_t column) {
    const double width = whole.width / static_cast<double>(roofline.size());
    const double clear = whole.height * roofline[column];
    return {whole.x + width * static_cast<double>(column), whole.y + clear, width, whole.height - clear};
}

} // namespace

Painter::Painter(Graphics& graphics, int pixelsWide, int pixelsHigh)
    : _graphics(graphics), _screen{0, 0, static_cast<double>(pixelsWide), static_cast<double>(pixelsHigh)} {}

Display::Statistics Painter::render(std::initializer_list<const Stage*> stages) {
    discardQuads();
    // Not part of `discardQuads`, which `addQuad` calls just before it sets this flag.
    _screenCovered = false;
    _magnification = _graphics.magnification();
    for (const Stage* stage : stages) {
        const Rect& viewport = stage->viewport();
        // Maps stage units to screen pixels: 400 units in a viewport 800 wide at x 100 give a
        // scale of 2, so unit 50 lands on 200.
        _state = {.matrix = {viewport.width / stage->stageWidth(), 0, 0, viewport.height / stage->stageHeight(),
                             viewport.x, viewport.y},
                  .clip = wholePixels(viewport).intersection(_screen)};
        paintTree(*stage);
    }

    _graphics.beginFrame(_screenCovered);
    for (const DrawCall& call : drawCalls()) {
        _graphics.draw(call);
    }
    // Coverage counts overlapping quads repeatedly, so it can exceed 1.
    return {.drawCalls = static_cast<int>(_batches.size()),
            .quads = static_cast<int>(_vertices.size() / 4),
            .coverage = _pixelsCovered / (_screen.width * _screen.height)};
}

Bitmap Painter::renderToBitmap(const Node& node, Point corner) {
    discardQuads();
    _magnification = 1;
    _state = {.matrix = {.tx = -corner.x, .ty = -corner.y}, .clip = _screen};
    // Skips `paintTree`, so the node's own transform, alpha and visibility do not count, though
    // its clip does. With `corner` at -5, -5, the node's origin falls on pixel 5, 5.
    paintContent(node);
    return _graphics.drawToBitmap(static_cast<int>(_screen.width), static_cast<int>(_screen.height), drawCalls());
}

// Slices the vertices by the batch counts: 8 and 4 give the first eight and the next four. The
// spans point into `_vertices`, so they are made only when gathering is over, as growth could move
// the buffer.
std::span<const DrawCall> Painter::drawCalls() {
    _calls.clear();
    std::span<const Vertex> rest = _vertices;
    for (const Batch& batch : _batches) {
        _calls.push_back({batch.texture, batch.blend, batch.clip, rest.first(batch.vertexCount)});
        rest = rest.subspan(batch.vertexCount);
    }
    return _calls;
}

void Painter::paintTree(const Node& node) {
    // Alpha multiplies down the tree, so children could not be more visible and the whole subtree
    // is skipped.
    if (!node.visible() || _state.alpha * node.alpha() < LEAST_VISIBLE_ALPHA) {
        return;
    }
    const Scope scope(*this);
    transform(node.transform());
    fade(node.alpha());
    paintContent(node);
}

void Painter::paintContent(const Node& node) {
    // Applied after the node's transform, since the rectangle is in its units, and before
    // painting, so it limits the children as well.
    if (const std::optional<Rect>& area = node.clipRect()) {
        clip(*area);
    }
    if (_state.clip.empty()) {
        return;
    }
    node.paint(*this);
    for (const NodePtr& child : node.children()) {
        paintTree(*child);
    }
}

void Painter::clip(const Rect& area) {
    _state.clip = wholePixels(_state.matrix.apply(area)).intersection(_state.clip);
}

double Painter::pixelScale() const {
    const Matrix& matrix = _state.matrix;
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)) * _magnification;
}

// Rounds in real pixels and maps back. With `d` 2, `ty` 0.4 and magnification 1, a y of 3 lies at
// 6.4, which rounds to 6 and gives 2.8.
double Painter::snapY(double y) const {
    const Matrix& matrix = _state.matrix;
    if (matrix.b != 0 || matrix.d == 0) {
        return y;
    }
    return (std::round((matrix.d * y + matrix.ty) * _magnification) / _magnification - matrix.ty) / matrix.d;
}

void Painter::fill(const Rect& area, Color color) {
    addQuad(nullptr, {}, area, color, true);
}

void Painter::drawTexture(const Texture& texture, Color color) {
    if (!texture.page) {
        return;
    }
    if (texture.roofline.empty()) {
        drawRegion(*texture.page, texture.region, texture.content, color, texture.opaque);
    }
    // Cutting region and content by the same shares keeps the picture in place. An entry of 1
    // leaves an empty strip, which `drawRegion` drops.
    for (std::size_t column = 0; column < texture.roofline.size(); ++column) {
        drawRegion(*texture.page, underRoof(texture.region, texture.roofline, column),
                   underRoof(texture.content, texture.roofline, column), color);
    }
}

void Painter::drawRegion(TexturePage& page, const Rect& region, const Rect& area, Color color, bool opaque) {
    if (!region.empty()) {
        addQuad(&page, region, area, color, opaque);
    }
}

void Painter::addQuad(TexturePage* page, const Rect& region, const Rect& area, Color color, bool opaque) {
    const Matrix& matrix = _state.matrix;
    const Rect seen = matrix.apply(area).intersection(_state.clip);
    if (seen.empty() || area.empty() || _state.alpha < LEAST_VISIBLE_ALPHA) {
        return;
    }
    // A turned quad covers less than the upright box around it.
    const double ownPixels = area.width * area.height * std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    // A 10 by 10 quad turned by 45 degrees has a box of 200 pixels but counts as 100; an upright
    // one clipped to 10 by 4 counts as 40.
    const double pixels = std::min(seen.width * seen.height, ownPixels);
    const bool solid = opaque && _state.alpha >= 1;
    // An opaque upright quad over the whole screen hides everything gathered before it, earlier
    // stages included. Discarding must come before this quad is counted and added.
    if (solid && matrix.b == 0 && matrix.c == 0 && wholePixels(seen) == _screen) {
        discardQuads();
        _screenCovered = true;
    }
    _pixelsCovered += pixels;

    GpuTexture* texture = page != nullptr ? &page->texture(_graphics) : nullptr;
    const bool blending = !_batches.empty() && _batches.back().blend;
    // A small opaque quad joins a blended run, which looks the same at full alpha. On a screen of
    // 1000 by 800 the limit is 100000 pixels: 200 by 100 blends, 500 by 400 does not.
    addToBatch(texture, !solid || (blending && pixels < SMALL_QUAD * _screen.width * _screen.height));

    const Point texel = page != nullptr ? Point{1.0 / page->width(), 1.0 / page->height()} : Point{};
    const Vertex::Tint tint = premultiplied(color, std::min(_state.alpha, 1.0));
    const auto addCorner = [&](double x, double y, double u, double v) {
        const Point place = matrix.apply(Point{x, y});
        _vertices.push_back({static_cast<float>(place.x), static_cast<float>(place.y), tint,
                             static_cast<float>(u * texel.x), static_cast<float>(v * texel.y)});
    };
    // Four corners in this order make a quad; the batch counts and the statistics rely on the
    // four.
    addCorner(area.x, area.y, region.x, region.y);
    addCorner(area.right(), area.y, region.right(), region.y);
    addCorner(area.x, area.bottom(), region.x, region.bottom());
    addCorner(area.right(), area.bottom(), region.right(), region.bottom());
}

void Painter::addToBatch(GpuTexture* texture, bool blend) {
    // Looks only at the last batch, because joining an earlier one would change what lies on top.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != blend ||
        _batches.back().clip != _state.clip) {
        _batches.push_back({texture, blend, _state.clip, 0});
    }
    _batches.back().vertexCount += 4;
}

// These go together, as the batch counts must add up to the number of vertices.
void Painter::discardQuads() {
    _vertices.clear();
    _batches.clear();
    _pixelsCovered = 0;
}

} // namespace brisvale
