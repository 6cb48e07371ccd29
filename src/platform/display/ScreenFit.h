#pragma once

#include "platform/display/Geometry.h"

namespace brisvale {

/// A shape of screen, as width to height.
struct ScreenShape {
    int wide = 0;
    int high = 0;
};

/// The game is laid out for shapes from 4:3 to 20:9.
constexpr ScreenShape NARROWEST_SHAPE{4, 3};
constexpr ScreenShape WIDEST_SHAPE{20, 9};

/// A width and a height in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool narrowerThan(ScreenShape shape) const;
    bool widerThan(ScreenShape shape) const;
    bool empty() const { return width <= 0 || height <= 0; }

    bool operator==(const PixelSize&) const = default;
};

/// The largest picture of a shape that the game is made for inside a screen of that size: the screen itself when its
/// shape is one of them. The game is played sideways, so an upright screen gets the narrowest shape across its width.
PixelSize pictureInside(PixelSize screen);

/// A picture scaled to fit a window of another size, centred, with bars in the rest. Drawing and touch both go
/// through it, so that they agree to the pixel.
class PictureFit final {
public:
    PictureFit(PixelSize picture, PixelSize window);

    /// Where the picture lies in the window, in whole pixels. Empty when the window or the picture is.
    const Rect& area() const { return _area; }
    bool hasBars() const;
    /// A place in the window, in picture pixels. One on a bar lies outside the picture, where it reaches nothing.
    Point toPicture(Point windowPixel) const;

private:
    PixelSize _picture;
    PixelSize _window;
    Rect _area;
};

} // namespace brisvale
