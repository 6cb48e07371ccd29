#pragma once

#include "bake/Catalog.h"

#include <array>

namespace brisvale::bake {

inline constexpr size_t MEGABYTE = 1'000'000;

/// One of the two resolutions in which all atlases are baked.
struct AtlasSet {
    const char* name;
    const char* listFile;
    double AtlasScales::*scale;
    int maxPageSide;
    /// The texture memory that the set may take, in bytes.
    size_t budget;
};

inline constexpr AtlasSet STANDARD_SET{"standard", "TextureAtlasList_mobile.xml", &AtlasScales::standard, 4096,
                                       140 * MEGABYTE};
inline constexpr AtlasSet LOW_SET{"low", "TextureAtlasList_LowRes.xml", &AtlasScales::low, 2048, 16 * MEGABYTE};
inline constexpr std::array ATLAS_SETS = {STANDARD_SET, LOW_SET};

/// The texture memory of each baked page of a set, the launch screen's included, by the page's path.
std::map<std::string, size_t> pageMemory(const fs::path& data, const AtlasSet& set);
/// The sum of that, which is what the budget is for.
size_t textureMemory(const fs::path& data, const AtlasSet& set);
/// The texture memory that a PNG file's content takes once it is loaded.
size_t pngMemory(std::string_view png);

} // namespace brisvale::bake
