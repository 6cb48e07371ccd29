/*
 * Fills one rectangle at the node's own origin with one colour; the alpha is left to `Node`.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace brisvale {

Quad::Quad(double width, double height, Color color, double alpha) : _area{0, 0, width, height}, _color(color) {
    setAlpha(alpha);
}

void Quad::paint(Painter& painter) const {
    painter.fill(_area, _color);
}

} // namespace brisvale
