#pragma once

#include "bake/Cache.h"

namespace brisvale::bake {

struct BakeFolders {
    fs::path art;
    fs::path data;
    /// Where the bitmap font's typeface is looked for.
    fs::path fonts;
};

/// Bakes both atlas sets, the animation libraries, the bitmap font and the icon into the data folder. A bake that
/// fails leaves that folder as it was. Returns the texture memory of the libraries and the font, which both sets share.
size_t bake(const BakeFolders& folders, Cache& cache);

} // namespace brisvale::bake
