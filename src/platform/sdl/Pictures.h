#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace brisvale {

/// These three need no window, and throw an `Error` that names `source` or `path`.
Bitmap decodePng(std::string_view bytes, std::string_view source);
Bitmap rasterizeSvg(std::string_view svg, int pixelsWide, std::string_view source);
/// For opaque pictures, such as screenshots.
void savePng(Bitmap picture, const std::string& path);

} // namespace brisvale
