#include "platform/display/atlas/TexturePage.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"

#include <algorithm>

namespace brisvale {

TexturePage::TexturePage(Bitmap pixels) {
    setPixels(std::move(pixels));
}

TexturePage::TexturePage(std::function<std::string()> readPng, std::string source)
    : _readPng(std::move(readPng)), _source(std::move(source)) {}

std::shared_ptr<TexturePage> TexturePage::fromFile(const Files& files, std::string_view path) {
    if (!files.exists(path)) {
        throw Error("{}: No such file or directory", path);
    }
    return std::make_shared<TexturePage>([&files, name = std::string(path)] { return files.read(name); },
                                         std::string(path));
}

std::function<Bitmap()> TexturePage::decodingWork(const Graphics& graphics) const {
    return [decode = graphics.pngDecoder(), png = _readPng(), source = _source] { return decode(png, source); };
}

void TexturePage::setPixels(Bitmap pixels) {
    _readPng = nullptr;
    _pixels = pixels.pixels.empty() ? Bitmap(1, 1) : std::move(pixels);
    _width = _pixels.width;
    _height = _pixels.height;
}

std::ptrdiff_t TexturePage::uploadSome(Graphics& graphics, std::ptrdiff_t bytes) {
    if (ready()) {
        return 0;
    }
    if (!_texture) {
        _texture = graphics.createTexture(_width, _height);
    }
    const std::ptrdiff_t rowBytes = _pixels.offset(0, 1);
    const int rows = static_cast<int>(std::clamp<std::ptrdiff_t>(bytes / rowBytes, 1, _height - _rowsUploaded));
    _texture->upload(_pixels, 0, 0, _rowsUploaded, rows);
    _rowsUploaded += rows;
    if (ready()) {
        _pixels = {};
    }
    return rows * rowBytes;
}

void TexturePage::finish(Graphics& graphics) {
    if (!decoded()) {
        setPixels(decodingWork(graphics)());
    }
    uploadSome(graphics, std::ssize(_pixels.pixels));
}

} // namespace brisvale
