#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brisvale::bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo keeps them: 0xAARRGGBB, with premultiplied alpha.
class Image final {
public:
    Image() = default;
    Image(int width, int height, uint32_t colour = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    uint32_t& at(int x, int y) { return _pixels[index(x, y)]; }
    uint32_t at(int x, int y) const { return _pixels[index(x, y)]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    bool opaque() const;

    /// For drawing into the image, which must outlive it.
    Canvas canvas();
    /// Draws the image at a canvas's origin.
    void paintOn(cairo_t* canvas, double alpha = 1) const;

    /// The box around all that shows, with a margin where the image has room for it. Empty if nothing shows.
    PixelRect inkBounds(int margin) const;
    Image cropped(const PixelRect& rect) const;
    /// Copies another image in, and repeats its outermost pixels `border` times around it.
    void paste(const Image& source, int x, int y, int border);

    /// A PNG file with straight alpha, made to be quick to decode.
    std::string toPng() const;
    /// A compact form for the cache. Equal images give equal bytes.
    std::string pack() const;
    static Image unpack(std::string_view bytes);

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

} // namespace brisvale::bake
