/*
 * Decodes a PNG from memory in bands of rows, as premultiplied RGBA. libpng pulls its input
 * through `read` and reports errors through `fail`, which jumps back into `guarded`, where the
 * error becomes an exception. The constructor reads the header and fixes the row format;
 * `readRows` then moves down the picture and cannot go back.
 */
#include "platform/sdl/PngFile.h"

#include "platform/core/Error.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace brisvale {

namespace {

/// No GPU takes more, and a damaged header can claim any size.
constexpr png_uint_32 MAX_SIDE = 16'384;

// Brings palette, grey and 16-bit pictures to four bytes a pixel, the row size that the bitmap is
// laid out for. Pictures without alpha become opaque.
void askForRgba(png_struct* png) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

} // namespace

PngFile::Decoder::~Decoder() {
    // Runs even when the constructor of `PngFile` throws, as this member is complete by then.
    png_destroy_read_struct(&png, &info, nullptr);
}

void PngFile::guarded(const auto& calls) {
    // Set anew for each call, since a jump into a `guarded` that has returned would be undefined.
    if (setjmp(png_jmpbuf(_decoder.png)) != 0) {
        throw Error("{}: not a readable picture: {}", _source, _failure);
    }
    calls(_decoder.png, _decoder.info);
}

PngFile::PngFile(std::string bytes, std::string_view source) : _bytes(std::move(bytes)), _source(source) {
    _decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_struct*, const char*) {});
    _decoder.info = png_create_info_struct(_decoder.png);
    // Covers both calls: without a read struct, libpng makes no info struct either.
    if (_decoder.info == nullptr) {
        throw Error("{}: the PNG library could not be started", _source);
    }
    guarded([this](png_struct* png, png_info* info) {
        png_set_read_fn(png, this, read);
        png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
        png_read_info(png, info);
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
            // An interlaced row is complete only after several passes over the picture, while
            // `readRows` takes each row once.
            png_error(png, "it is interlaced");
        }
        askForRgba(png);
        png_read_update_info(png, info);
    });
}

int PngFile::width() const {
    return static_cast<int>(png_get_image_width(_decoder.png, _decoder.info));
}

int PngFile::height() const {
    return static_cast<int>(png_get_image_height(_decoder.png, _decoder.info));
}

void PngFile::readRows(int rows, Bitmap& band) {
    band.width = width();
    // A height of 100 read by 64 gives bands of 64, 36 and then 0 rows.
    band.height = std::min(rows, height() - _rowsRead);
    band.pixels.resize(static_cast<std::size_t>(band.offset(0, band.height)));
    guarded([&band](png_struct* png, png_info*) {
        for (int y = 0; y < band.height; ++y) {
            png_read_row(png, band.at(0, y), nullptr);
        }
    });
    _rowsRead += band.height;
    band.premultiply();
}

void PngFile::read(png_struct* png, unsigned char* target, std::size_t length) {
    PngFile& self = *static_cast<PngFile*>(png_get_io_ptr(png));
    // Subtracted rather than added, so that a huge `length` cannot overflow; `_position` never
    // passes the size.
    if (length > self._bytes.size() - self._position) {
        png_error(png, "it is cut short");
    }
    std::memcpy(target, self._bytes.data() + self._position, length);
    self._position += length;
}

void PngFile::fail(png_struct* png, const char* reason) {
    // Copied before the jump, which may discard the stack frame that holds the text. libpng does
    // not allow this function to return.
    static_cast<PngFile*>(png_get_error_ptr(png))->_failure = reason;
    png_longjmp(png, 1);
}

} // namespace brisvale
