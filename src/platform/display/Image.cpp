/*
 * Draws the texture tinted with _color; without one it paints nothing and has empty bounds.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace brisvale {

void Image::paint(Painter& painter) const {
    if (_texture) {
        painter.drawTexture(*_texture, _color);
    }
}

Rect Image::contentBounds() const {
    return _texture ? Rect{0, 0, _texture->width, _texture->height} : Rect{};
}

} // namespace brisvale
