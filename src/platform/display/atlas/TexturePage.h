#pragma once

#include "platform/display/Graphics.h"

#include <functional>

namespace brisvale {

class Files;

/// A sheet of pixels on its way to the GPU: a PNG, then a bitmap, then a texture, each dropped for the next. Whatever
/// steps are still to do when it is first drawn are done then.
class TexturePage final {
public:
    explicit TexturePage(Bitmap pixels);
    /// `readPng` is called once, on the main thread.
    TexturePage(std::function<std::string()> readPng, std::string source);

    /// The page of a shipped PNG. Throws an `Error` when there is no such file.
    static std::shared_ptr<TexturePage> fromFile(const Files& files, std::string_view path);

    /// Known once the page is decoded.
    int width() const { return _width; }
    int height() const { return _height; }
    bool decoded() const { return !_readPng; }
    bool ready() const { return _texture && _rowsUploaded == _height; }

    /// The work of decoding, which any thread may do, and where its result goes.
    std::function<Bitmap()> decodingWork(const Graphics& graphics) const;
    void setPixels(Bitmap pixels);
    /// Uploads about that many bytes of a decoded page, and tells how many they were.
    std::ptrdiff_t uploadSome(Graphics& graphics, std::ptrdiff_t bytes);

    GpuTexture& texture(Graphics& graphics) {
        if (!ready()) {
            finish(graphics);
        }
        return *_texture;
    }

private:
    void finish(Graphics& graphics);

    std::function<std::string()> _readPng;
    std::string _source;
    Bitmap _pixels;
    int _width = 0;
    int _height = 0;
    int _rowsUploaded = 0;
    std::unique_ptr<GpuTexture> _texture;
};

} // namespace brisvale
