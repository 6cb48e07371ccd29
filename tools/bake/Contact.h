#pragma once

#include "bake/Catalog.h"

namespace brisvale::bake {

struct ContactOptions {
    fs::path out;
    /// The game's texture list, from which hit boxes are overlaid. May be empty.
    fs::path textureList;
    /// Only names that begin with one of these are shown; all if there are none.
    std::vector<std::string> prefixes;
    int every = 1;
    /// Pixels per stage unit; 0 picks one that suits each subject.
    double scale = 0;
};

/// Writes a sheet for each clip and movie, and shared sheets for the still pictures, and returns their files.
/// A subject that cannot be drawn is reported and left out.
std::vector<fs::path> writeContactSheets(const Catalog& catalog, const ContactOptions& options,
                                         const Catalog::Warn& warn);

} // namespace brisvale::bake
