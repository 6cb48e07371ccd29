#include "platform/display/atlas/TexturePage.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace brisvale {

namespace {

/// About what a worker decodes in the time of a frame. A page gets one band a tick, so less would leave it idle.
constexpr int BAND_PIXELS = 1024 * 1024;

using namespace std::string_view_literals;

/// The signature, and the length and name of the header chunk, which comes first.
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

/// The width and height that the PNG's header gives.
std::pair<int, int> pngSize(std::string_view start, std::string_view source) {
    if (start.size() < TexturePage::PNG_HEADER_BYTES || !start.starts_with(PNG_START)) {
        throw Error("{}: not a PNG picture", source);
    }
    const std::uint32_t width = bigEndian(start.substr(16));
    const std::uint32_t height = bigEndian(start.substr(20));
    constexpr auto MOST = static_cast<std::uint32_t>(TexturePage::MAX_SIDE);
    if (width == 0 || height == 0 || width > MOST || height > MOST) {
        throw Error("{}: a page of {} by {} pixels; a page is at most {} on a side", source, width, height, MOST);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

TexturePage::TexturePage(Bitmap pixels)
    : _pixels(pixels.pixels.empty() ? Bitmap(1, 1) : std::move(pixels)),
      _width(_pixels.width),
      _height(_pixels.height) {}

TexturePage::TexturePage(std::string_view pngStart, std::function<std::string()> readPng, std::string source)
    : _readPng(std::move(readPng)), _source(std::move(source)) {
    std::tie(_width, _height) = pngSize(pngStart, _source);
}

std::shared_ptr<TexturePage> TexturePage::fromFile(const Files& files, std::string_view path) {
    if (!files.exists(path)) {
        throw Error("{}: No such file or directory", path);
    }
    return std::make_shared<TexturePage>(
        files.readStart(path, PNG_HEADER_BYTES), [&files, name = std::string(path)] { return files.read(name); },
        std::string(path));
}

TexturePage::ReadBand TexturePage::open(Graphics& graphics) {
    const std::shared_ptr<PictureReader> reader = graphics.openPng(_readPng(), _source);
    // The texture and the frames on it were made for the size that the header gave when the page was listed.
    if (reader->width() != _width || reader->height() != _height) {
        throw Error("{}: the picture is {} by {} pixels now, where it was {} by {}", _source, reader->width(),
                    reader->height(), _width, _height);
    }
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
