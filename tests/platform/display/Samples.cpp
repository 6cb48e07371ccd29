/*
 * Makes small pictures, PNG and zip contents and a complete animation library in code, so that
 * tests need no binary files. The archive and the PNG are written to a temporary folder and read
 * back as strings before the folder goes out of scope.
 */
#include "platform/display/Samples.h"

#include "platform/core/Files.h"
#include "platform/sdl/Pictures.h"
#include "support/TemporaryFolder.h"

#include <zip.h>

namespace brisvale::test {

Bitmap plainBitmap(int width, int height, Color color) {
    Bitmap bitmap(width, height);
    const std::uint32_t rgba = color << 8U | 0xFFU;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Puts out one byte at a time in the order red, green, blue, opaque alpha: shifts of 24,
        // 16, 8 and 0. The color 0x00FFFF becomes 00 FF FF FF.
        bitmap.pixels[i] = static_cast<std::uint8_t>(rgba >> (24 - i % 4 * 8));
    }
    return bitmap;
}

TexturePtr plainTexture(int width, int height, Color color) {
    return Texture::fromBitmap(plainBitmap(width, height, color));
}

std::string pngOf(const Bitmap& bitmap) {
    const TemporaryFolder folder;
    savePng(bitmap, folder / "page.png");
    return readFile(folder / "page.png");
}

std::string zipOf(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "library.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // libzip does not copy the buffer and reads it only in zip_close. The loop therefore binds
        // to the strings in the map by reference; copies would be gone by then.
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    }
    // Writes the archive to disk, so it has to come before the file is read.
    zip_close(zip);
    return readFile(folder / "library.zip");
}

std::map<std::string, std::string> slideLibrary() {
    return {{"version", "2"},
            {"page0.png", pngOf(plainBitmap(10, 10, 0x00FFFF))},
            {"page0.xml", R"(<atlas scale="0.5"><frame name="square" x="0" y="0" w="10" h="10"/></atlas>)"},
            {"library.json", R"({"frameRate": 30, "atlases": [{"image": "page0.png", "description": "page0.xml"}],
                "movies": [{"id": "Slide", "frames": 60, "bounds": [0, 0, 120, 20], "layers": [{"texture": "square",
                "keyframes": [{"frame": 0, "matrix": [1, 0, 0, 1, 0, 0]},
                              {"frame": 30, "matrix": [1, 0, 0, 1, 100, 0]}]}]}]})"}};
}

} // namespace brisvale::test
