#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace brisvale {

/// Shows one texture at its untrimmed size; with none it is empty.
class Image : public Node {
public:
    explicit Image(TexturePtr texture = nullptr) : _texture(std::move(texture)) {}

    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    /// Multiplies the texture's colours.
    void setColor(Color color) { _color = color; }

protected:
    void paint(Painter& painter) const override;
    Rect contentBounds() const override;

private:
    TexturePtr _texture;
    Color _color = 0xFFFFFF;
};

} // namespace brisvale
