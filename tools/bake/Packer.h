#pragma once

#include "bake/Image.h"

#include <map>

namespace brisvale::bake {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// One page, no larger than what lies on it.
struct Packing {
    int width = 0;
    int height = 0;
    /// By the index of the size that was asked for.
    std::map<size_t, PixelRect> places;
};

/// Lays boxes out on few and small pages, without turning any. No box may be larger than a page.
std::vector<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide);

} // namespace brisvale::bake
