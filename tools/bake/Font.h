#pragma once

#include "bake/Cache.h"
#include "bake/Output.h"

namespace brisvale::bake {

/// The bitmap font that a <font> file declares. Its typeface is looked for in the folder `fonts` and below.
FileSet bakeFont(const fs::path& declaration, const fs::path& fonts, Cache& cache);

} // namespace brisvale::bake
