#include "platform/display/ScreenFit.h"

#include <cstdint>

namespace brisvale {

namespace {

/// Whole pixels, rounded down, so that what is cut to a shape stays inside the range.
int scaled(int length, int times, int over) {
    return static_cast<int>(std::int64_t{length} * times / over);
}

/// Compares the shapes without a division.
std::int64_t widthOver(PixelSize size, ScreenShape shape) {
    return std::int64_t{size.width} * shape.high - std::int64_t{size.height} * shape.wide;
}

} // namespace

bool PixelSize::narrowerThan(ScreenShape shape) const {
    return widthOver(*this, shape) < 0;
}

bool PixelSize::widerThan(ScreenShape shape) const {
    return widthOver(*this, shape) > 0;
}

PixelSize pictureInside(PixelSize screen) {
    if (screen.narrowerThan(NARROWEST_SHAPE)) {
        return {screen.width, scaled(screen.width, NARROWEST_SHAPE.high, NARROWEST_SHAPE.wide)};
    }
    if (screen.widerThan(WIDEST_SHAPE)) {
        return {scaled(screen.height, WIDEST_SHAPE.wide, WIDEST_SHAPE.high), screen.height};
    }
    return screen;
}

PictureFit::PictureFit(PixelSize picture, PixelSize window) : _picture(picture), _window(window) {
    if (picture.empty() || window.empty()) {
        return;
    }
    const ScreenShape shape{picture.width, picture.height};
    const PixelSize fitted = window.widerThan(shape)
                                 ? PixelSize{scaled(window.height, shape.wide, shape.high), window.height}
                                 : PixelSize{window.width, scaled(window.width, shape.high, shape.wide)};
    // Whole pixels from the left and the top: an odd pixel left over goes to the far bar.
    const int left = (window.width - fitted.width) / 2;
    const int top = (window.height - fitted.height) / 2;
    _area = {static_cast<double>(left), static_cast<double>(top), static_cast<double>(fitted.width),
             static_cast<double>(fitted.height)};
}

bool PictureFit::hasBars() const {
    return _area != Rect{0, 0, static_cast<double>(_window.width), static_cast<double>(_window.height)};
}

Point PictureFit::toPicture(Point windowPixel) const {
    if (_area.empty()) {
        return {-1, -1};
    }
    return {(windowPixel.x - _area.x) * _picture.width / _area.width,
            (windowPixel.y - _area.y) * _picture.height / _area.height};
}

} // namespace brisvale
