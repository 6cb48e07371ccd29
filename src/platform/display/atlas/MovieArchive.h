#pragma once

#include "platform/display/atlas/MovieData.h"

#include <map>
#include <string_view>

namespace brisvale {

/// The content of a zipped animation library (see docs/formats.md), with its pages not yet decoded.
struct MovieArchive {
    /// Throws an `Error` that names `source` for any damage. It may be called from any thread.
    static MovieArchive read(std::string_view bytes, std::string_view source);

    std::vector<std::shared_ptr<TexturePage>> pages;
    std::map<std::string, std::shared_ptr<const MovieData>, std::less<>> movies;
};

} // namespace brisvale
