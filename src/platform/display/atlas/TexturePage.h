#pragma once

#include "platform/display/Graphics.h"

#include <functional>

namespace brisvale {

class Files;

/// A sheet of pixels on its way to the GPU, from a bitmap or a PNG. A PNG goes there in bands of rows, so that it is
/// never in memory twice. A page that is not ready when it is first drawn is made ready then.
class TexturePage final {
public:
    /// Decodes the next band, on any thread.
    using ReadBand = std::function<void(Bitmap&)>;

    /// The longest side of a page that the game takes. The bake makes none longer, and a longer one would take more
    /// texture memory than a device has.
    static constexpr int MAX_SIDE = 4096;
    /// What `pngStart` must hold of the PNG: its signature and the first chunk's size.
    static constexpr std::size_t PNG_HEADER_BYTES = 24;

    explicit TexturePage(Bitmap pixels);
    /// `pngStart` is the start of the PNG, which tells its size at once. `readPng` is called on the main thread.
    /// Throws an `Error` that names `source` when the start is not a PNG's, or tells a size outside 1 to `MAX_SIDE`.
    TexturePage(std::string_view pngStart, std::function<std::string()> readPng, std::string source);

    /// The page of a shipped PNG. Throws an `Error` when there is no such file.
    static std::shared_ptr<TexturePage> fromFile(const Files& files, std::string_view path);

    int width() const { return _width; }
    int height() const { return _height; }
    bool ready() const { return _texture && _rowsUploaded == _height; }

    /// Starts on the PNG from its top.
    ReadBand open(Graphics& graphics);
    /// Comes between `open` and the first `append`. It is slow, so the first band can be decoded meanwhile.
    void makeTexture(Graphics& graphics);
    /// Uploads a band below those before it.
    void append(const Bitmap& band);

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
