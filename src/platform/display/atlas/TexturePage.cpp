#include "platform/display/atlas/TexturePage.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <utility>

namespace brisvale {

namespace {

/// About what a worker decodes in the time of a frame. A page gets one band a tick, so less would leave it idle.
constexpr int BAND_PIXELS = 1024 * 1024;

} // namespace

TexturePage::TexturePage(Bitmap pixels)
    : _pixels(pixels.pixels.empty() ? Bitmap(1, 1) : std::move(pixels)),
      _width(_pixels.width),
      _height(_pixels.height) {}

TexturePage::TexturePage(std::function<std::string()> readPng, std::string source)
    : _readPng(std::move(readPng)), _source(std::move(source)) {}

std::shared_ptr<TexturePage> TexturePage::fromFile(const Files& files, std::string_view path) {
    if (!files.exists(path)) {
        throw Error("{}: No such file or directory", path);
    }
    return std::make_shared<TexturePage>([&files, name = std::string(path)] { return files.read(name); },
                                         std::string(path));
}

TexturePage::ReadBand TexturePage::open(Graphics& graphics) {
    const std::shared_ptr<PictureReader> reader = graphics.openPng(_readPng(), _source);
    _width = reader->width();
    _height = reader->height();
    _rowsUploaded = 0;
    return [reader, rows = std::max(BAND_PIXELS / _width, 1)](Bitmap& band) { reader->readRows(rows, band); };
}

void TexturePage::makeTexture(Graphics& graphics) {
    if (!_texture) {
        _texture = graphics.createTexture(_width, _height);
    }
}

void TexturePage::append(const Bitmap& band) {
    _texture->upload(band, 0, _rowsUploaded);
    _rowsUploaded += band.height;
    if (ready()) {
        _readPng = nullptr;
    }
}

void TexturePage::finish(Graphics& graphics) {
    if (!_readPng) {
        makeTexture(graphics);
        append(_pixels);
        _pixels = {};
        return;
    }
    const ReadBand readBand = open(graphics);
    makeTexture(graphics);
    for (Bitmap band; !ready(); append(band)) {
        readBand(band);
    }
}

} // namespace brisvale
