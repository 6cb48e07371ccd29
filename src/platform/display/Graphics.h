#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace brisvale {

/// A corner of a quad: its place in screen pixels, its premultiplied colour, and its place on the texture from 0 to 1.
struct Vertex {
    struct Tint {
        std::uint8_t red, green, blue, alpha;
    };

    float x, y;
    Tint tint;
    float u, v;
};

/// Pixels in the GPU's memory. They are undefined until they are uploaded.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    /// Copies the bitmap, with its corner at (x, y).
    virtual void upload(const Bitmap& bitmap, int x, int y) = 0;
};

/// A picture file that is decoded from the top down. It needs nothing of the back end that opened it, so a worker
/// thread can use it whatever becomes of that.
class PictureReader {
public:
    virtual ~PictureReader() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Makes `band` the next rows: that many, or as many as are left. Its memory is used again.
    virtual void readRows(int rows, Bitmap& band) = 0;
};

/// Quads that are drawn with one call.
struct DrawCall {
    /// Null for plain colour.
    GpuTexture* texture = nullptr;
    bool blend = true;
    /// In whole screen pixels.
    Rect clip;
    /// Four to a quad: top left, top right, bottom left, bottom right.
    std::span<const Vertex> vertices;
};

/// The vertical measures of a font. Both are positive, from the baseline.
struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double xHeight = 0;

    double lineHeight() const { return ascent + descent; }
};

/// How much of each pixel a shape covers, a byte each, and where its corner lies from the pen on the baseline.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A scalable font file. Its measures are for a size of 1.
class FontFile {
public:
    virtual ~FontFile() = default;

    virtual FontMetrics metrics() = 0;
    virtual double advance(char32_t character) = 0;
    virtual double kerning(char32_t left, char32_t right) = 0;
    virtual GlyphMask rasterize(char32_t character, double pixelSize) = 0;
};

/// What the display needs of a back end. Damaged input throws an `Error` that names `source`.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// True where every frame is drawn, so that pages are best made ready beforehand. Otherwise a page is not even
    /// decoded until something on it is drawn.
    virtual bool preloads() const = 0;
    /// Real pixels to the screen pixel: other than 1 in a window that has been resized.
    virtual double magnification() const = 0;

    virtual std::unique_ptr<GpuTexture> createTexture(int width, int height) = 0;
    /// Starts a black picture. With `covered`, the caller promises to paint over every pixel.
    virtual void beginFrame(bool covered) = 0;
    virtual void draw(const DrawCall& call) = 0;
    /// The picture drawn since `beginFrame`.
    virtual Bitmap readPixels() = 0;
    /// Draws into a transparent bitmap of that size instead of the picture. Only between frames.
    virtual Bitmap drawToBitmap(int width, int height, std::span<const DrawCall> calls) = 0;

    virtual std::unique_ptr<PictureReader> openPng(std::string bytes, std::string_view source) = 0;
    /// Draws the whole picture, scaled to that width.
    virtual Bitmap drawSvg(std::string_view svg, int pixelsWide, std::string_view source) = 0;
    virtual std::unique_ptr<FontFile> openFont(std::string bytes, std::string_view source) = 0;
};

} // namespace brisvale
