#pragma once

#include "bake/Cache.h"
#include "bake/Output.h"
#include "bake/Studio.h"

namespace brisvale::bake {

/// The content of one of the catalog's animation libraries.
FileSet bakeLibrary(const Catalog& catalog, const std::string& file, Studio& studio, Cache& cache);

} // namespace brisvale::bake
