#include "bake/Raster.h"

#include "bake/Error.h"
#include "bake/Xml.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace brisvale::bake {
namespace {

constexpr double MAX_SIDE = 16384;
/// A size that is this close above a whole number of pixels is that number.
constexpr double SLACK = 1e-3;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const std::string reason = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw Error(drawing.file, "{}", reason);
}

Handle open(const Drawing& drawing) {
    const std::string text = toText(drawing.root());
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) {
        fail(drawing, error);
    }
    return handle;
}

/// The same colour, made as opaque as `alpha`. Pixels are premultiplied, so all four channels grow alike.
uint32_t withAlpha(uint32_t pixel, uint32_t alpha) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((pixel >> shift) & 0xFF) * alpha / (pixel >> 24) << shift;
    }
    return result;
}

/// `edge` lies only partly within the view. If the paint of its neighbour goes on to the view's end, it is filled. It
/// keeps its own colour, which may be a panel's outline, unless there is too little of it to tell.
void fillOut(uint32_t& edge, uint32_t neighbour, double coverage) {
    constexpr double ROUNDING = 20;
    constexpr uint32_t FAINTEST_OWN_COLOUR = 48;
    const uint32_t edgeAlpha = edge >> 24;
    const uint32_t neighbourAlpha = neighbour >> 24;
    if (edgeAlpha < neighbourAlpha && edgeAlpha + ROUNDING >= neighbourAlpha * coverage) {
        edge = edgeAlpha < FAINTEST_OWN_COLOUR ? neighbour : withAlpha(edge, neighbourAlpha);
    }
}

void fillOutEdges(Image& image, double exactWidth, double exactHeight) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int y = 0; y <= bottom && right > 0 && exactWidth + SLACK < image.width(); ++y) {
        fillOut(image.at(right, y), image.at(right - 1, y), exactWidth - right);
    }
    for (int x = 0; x <= right && bottom > 0 && exactHeight + SLACK < image.height(); ++x) {
        fillOut(image.at(x, bottom), image.at(x, bottom - 1), exactHeight - bottom);
    }
}

} // namespace

Image rasterise(const Drawing& drawing, double scale) {
    const RsvgRectangle viewport{0, 0, drawing.view.width * scale, drawing.view.height * scale};
    if (viewport.width > MAX_SIDE || viewport.height > MAX_SIDE) {
        throw Error(drawing.file, "{:.0f} x {:.0f} pixels are too many", viewport.width, viewport.height);
    }
    const auto pixels = [](double exact) { return std::max(1, static_cast<int>(std::ceil(exact - SLACK))); };
    Image image(pixels(viewport.width), pixels(viewport.height));
    GError* error = nullptr;
    if (!rsvg_handle_render_document(open(drawing).get(), image.canvas().get(), &viewport, &error)) {
        fail(drawing, error);
    }
    fillOutEdges(image, viewport.width, viewport.height);
    return image;
}

Rect inkBounds(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, drawing.view.width, drawing.view.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(open(drawing).get(), nullptr, &viewport, &ink, nullptr, &error)) {
        fail(drawing, error);
    }
    return {drawing.view.x + ink.x, drawing.view.y + ink.y, ink.width, ink.height};
}

} // namespace brisvale::bake
