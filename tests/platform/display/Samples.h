#pragma once

#include "platform/display/Texture.h"

#include <map>

namespace brisvale::test {

Bitmap plainBitmap(int width, int height, Color color);
TexturePtr plainTexture(int width, int height, Color color);
std::string pngOf(const Bitmap& bitmap);
std::string zipOf(const std::map<std::string, std::string>& files);
/// The files of a library whose movie "Slide" moves a cyan square of 20 by 100 to the right in one second, and back.
std::map<std::string, std::string> slideLibrary();

} // namespace brisvale::test
