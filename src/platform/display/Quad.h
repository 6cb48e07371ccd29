#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// A rectangle of one colour. With alpha 0 it costs nothing to draw and still catches touches.
class Quad final : public Node {
public:
    Quad(double width, double height, Color color = 0xFFFFFF, double alpha = 1);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

protected:
    void paint(Painter& painter) const override;
    Rect contentBounds() const override { return _area; }

private:
    Rect _area;
    Color _color;
};

} // namespace brisvale
