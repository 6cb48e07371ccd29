#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace brisvale {

/// A texture stretched to any size with a border that keeps its own, for panels and plates.
class SlicedImage final : public Node {
public:
    SlicedImage(TexturePtr texture, double width, double height, double border);

    void resize(double width, double height);
    void setColor(Color color) { _color = color; }

protected:
    void paint(Painter& painter) const override;
    Rect contentBounds() const override { return _area; }

private:
    TexturePtr _texture;
    Rect _area;
    double _border;
    Color _color = 0xFFFFFF;
};

} // namespace brisvale
