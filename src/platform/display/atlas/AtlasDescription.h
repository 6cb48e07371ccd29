#pragma once

#include "platform/display/Texture.h"

#include <string_view>

namespace brisvale {

/// The textures that an atlas description finds on `page`. Throws an `Error` that names `source` when it is malformed.
TextureVector readAtlasDescription(std::string_view xml, std::string_view source,
                                   const std::shared_ptr<TexturePage>& page, double defaultScale = 1);

} // namespace brisvale
