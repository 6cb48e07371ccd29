#include "bake/AtlasSet.h"

#include "bake/Xml.h"

#include <fmt/core.h>

namespace brisvale::bake {

std::map<std::string, size_t> pageMemory(const fs::path& data, const AtlasSet& set) {
    std::map<std::string, size_t> pages;
    const pugi::xml_document list = loadXml(data / set.listFile, "");
    for (const pugi::xml_node entry : list.document_element().children("TextureAtlas")) {
        const std::string path = entry.attribute("urlTexture").value();
        pages[path] = pngMemory(readFile(data / path));
    }
    if (const std::string boot = fmt::format("boot/{}.png", set.name); fs::exists(data / boot)) {
        pages[boot] = pngMemory(readFile(data / boot));
    }
    return pages;
}

size_t textureMemory(const fs::path& data, const AtlasSet& set) {
    size_t sum = 0;
    for (const auto& [path, bytes] : pageMemory(data, set)) {
        sum += bytes;
    }
    return sum;
}

size_t pngMemory(std::string_view png) {
    constexpr size_t WIDTH_OFFSET = 16;
    constexpr size_t HEIGHT_OFFSET = 20;
    constexpr size_t BYTES_PER_PIXEL = 4;
    const auto bigEndian = [&](size_t offset) {
        size_t value = 0;
        for (const unsigned char byte : png.substr(offset, 4)) {
            value = value << 8 | byte;
        }
        return value;
    };
    return bigEndian(WIDTH_OFFSET) * bigEndian(HEIGHT_OFFSET) * BYTES_PER_PIXEL;
}

} // namespace brisvale::bake
