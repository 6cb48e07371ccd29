/*
 * Holds a picture in memory and moves it between cairo, PNG and a compressed form for the cache.
 * The pixels sit in one vector, row after row without gaps, and cairo draws straight into that
 * memory through surfaces that borrow it. They stay premultiplied in every step but toPng, which
 * converts a copy. The access by coordinates is unchecked, so cropped and paste rely on their
 * callers for areas that fit.
 */
#include "bake/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace brisvale::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using PackedSize = std::array<int, 2>;

// The surface does not own the pixels, so they must stay in place while it is in use. Four bytes a
// pixel is the stride that cairo asks of this format.
Surface surfaceOver(uint32_t* pixels, int width, int height) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width,
                                                height, width * 4),
            cairo_surface_destroy};
}

// Undoes the premultiplication, rounding to the nearest value: red 64 at alpha 128 gives (64 * 255
// + 64) / 128 = 128. Alpha 0 must skip the division, and the cap holds a channel that is larger
// than its alpha.
std::array<uint8_t, 4> straightRgba(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        const uint32_t value = (pixel >> shift) & 0xFF;
        return static_cast<uint8_t>(alpha == 0 || alpha == 255 ? value
                                                               : std::min(255U, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Image::Image(int width, int height, uint32_t colour)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, colour) {}

bool Image::opaque() const {
    // Without the first test an empty image would count as opaque, as all_of is true for no
    // pixels.
    return !empty() && std::ranges::all_of(_pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

Canvas Image::canvas() {
    // The context takes its own reference to the surface, so the temporary may go at the end of
    // the line.
    return {cairo_create(surfaceOver(_pixels.data(), _width, _height).get()), cairo_destroy};
}

void Image::paintOn(cairo_t* canvas, double alpha) const {
    cairo_save(canvas);
    // cairo has no read-only surfaces, but does not write to a source.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    cairo_set_source_surface(canvas, surfaceOver(const_cast<uint32_t*>(_pixels.data()), _width, _height).get(), 0, 0);
    cairo_paint_with_alpha(canvas, alpha);
    cairo_restore(canvas);
}

// Right and bottom lie one past the last visible pixel. With ink in columns 3 to 5 of 10, a margin
// of 2 gives left 1, right 8 and width 7; a margin of 4 is cut to the full 0 to 10.
PixelRect Image::inkBounds(int margin) const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (alpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // Any visible pixel makes right at least 1, so 0 means that there was none.
    if (right == 0) {
        return {};
    }
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(_width, right + margin) - left, std::min(_height, bottom + margin) - top};
}

Image Image::cropped(const PixelRect& rect) const {
    Image result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::copy_n(&_pixels[index(rect.x, rect.y + y)], rect.width, &result.at(0, y));
    }
    return result;
}

// Overwrites without blending. The target needs room for the border on all sides, and the source
// must not be empty, or the clamps have no valid range.
void Image::paste(const Image& source, int x, int y, int border) {
    for (int row = -border; row < source._height + border; ++row) {
        const int sourceRow = std::clamp(row, 0, source._height - 1);
        for (int column = -border; column < source._width + border; ++column) {
            // With a source 10 wide and a border of 2, columns -2 and -1 repeat column 0, and 10
            // and 11 repeat column 9.
            at(x + column, y + row) = source.at(std::clamp(column, 0, source._width - 1), sourceRow);
        }
    }
}

std::string Image::toPng() const {
    std::vector<std::array<uint8_t, 4>> rgba(_pixels.size());
    std::ranges::transform(_pixels, rgba.begin(), straightRgba);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = _width;
    png.height = _height;
    png.format = PNG_FORMAT_RGBA;
    // No row filters: undoing them is most of a decoder's work, and flat colours gain little from them.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Starts as an upper bound for the buffer; the call below sets it to the length written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, buffer.get(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    return {buffer.get(), size};
}

// Writes width and height as two ints, then the zlib stream of the pixels. Both are in the
// machine's own byte order.
std::string Image::pack() const {
    const PackedSize header = {_width, _height};
    const uLong rawSize = _pixels.size() * 4;
    uLongf size = compressBound(rawSize);
    const auto buffer = std::make_unique_for_overwrite<char[]>(sizeof header + size);
    std::memcpy(buffer.get(), header.data(), sizeof header);
    // Takes the buffer's room in size and leaves the compressed length there, which the result
    // below depends on.
    if (compress2(reinterpret_cast<Bytef*>(buffer.get() + sizeof header), &size,
                  reinterpret_cast<const Bytef*>(_pixels.data()), rawSize, Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    return {buffer.get(), sizeof header + size};
}

Image Image::unpack(std::string_view bytes) {
    PackedSize header{};
    // Comes before the memcpy for a reason: substr throws std::out_of_range if the bytes are
    // shorter than the header.
    const std::string_view stream = bytes.substr(sizeof header);
    std::memcpy(header.data(), bytes.data(), sizeof header);
    Image image(header[0], header[1]);
    uLongf size = image._pixels.size() * 4;
    if (uncompress(reinterpret_cast<Bytef*>(image._pixels.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                   stream.size()) != Z_OK) {
        throw std::runtime_error("cannot decompress a picture");
    }
    return image;
}

} // namespace brisvale::bake
