#pragma once

#include "platform/display/Movie.h"

#include <map>

namespace brisvale {

class Display;

/// The movies of one zipped animation library.
class MovieLibrary final {
public:
    using Loaded = std::function<void(std::shared_ptr<const MovieLibrary>)>;

    /// Reads the archive while the frames go on. A damaged one throws an `Error` that names `source`, from a later
    /// tick.
    static Handle load(Display& display, std::string archive, std::string source, Loaded loaded);

    /// Throws an `Error` when the library has no such movie.
    std::shared_ptr<Movie> createMovie(std::string_view id) const;

private:
    struct Loading;

    std::string _source;
    std::map<std::string, std::shared_ptr<const MovieData>, std::less<>> _movies;
};

} // namespace brisvale
