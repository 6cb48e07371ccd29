/*
 * Wraps a whole bitmap as an untrimmed texture on a page of its own; at a scale of 2, 100 pixels
 * become 50 units.
 */
#include "platform/display/Texture.h"

#include "platform/display/atlas/TexturePage.h"

namespace brisvale {

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    auto texture = std::make_shared<Texture>();
    texture->region = {0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    texture->width = bitmap.width / scale;
    texture->height = bitmap.height / scale;
    texture->content = {0, 0, texture->width, texture->height};
    // Last, because the bitmap's size is read above and the move gives its contents away.
    texture->page = std::make_shared<TexturePage>(std::move(bitmap));
    return texture;
}

} // namespace brisvale
