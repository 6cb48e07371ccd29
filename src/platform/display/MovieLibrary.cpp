/*
 * Loads a library in the background and makes movies from it by id. `load` reads the archive off
 * the frame loop, then `prepare` stores the movies and loads the texture pages, and only then does
 * the callback get the library.
 */
#include "platform/display/MovieLibrary.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/atlas/MovieArchive.h"
#include "platform/display/atlas/PageLoading.h"

namespace brisvale {

/// The two steps of a load, one after the other: reading the archive, and making its pages ready.
struct MovieLibrary::Loading final : Cancellable {
    std::shared_ptr<MovieLibrary> library = std::make_shared<MovieLibrary>();
    Loaded loaded;
    Handle step;

    void prepare(Display& display, MovieArchive archive) {
        library->_movies = std::move(archive.movies);
        step = loadPages(display, std::move(archive.pages), [this](double progress) {
            if (progress == 1) {
                // Cleared before the call, since this object may be gone after it.
                active = false;
                // The callback may drop the handle, and this object with it.
                std::exchange(loaded, {})(std::move(library));
            }
        });
    }
};

Handle MovieLibrary::load(Display& display, std::string archive, std::string source, Loaded loaded) {
    auto loading = std::make_shared<Loading>();
    // Copied here because `source` is moved into the background step below.
    loading->library->_source = source;
    loading->loaded = std::move(loaded);
    const auto content = std::make_shared<MovieArchive>();
    // The background step touches only `content`, which it co-owns. The second step holds a plain
    // reference to the loading, whose ownership goes into the returned handle.
    loading->step = display.scheduler().inBackground(
        [content, archive = std::move(archive), source = std::move(source)] {
            *content = MovieArchive::read(archive, source);
        },
        [content, &display, &self = *loading] { self.prepare(display, std::move(*content)); });
    return Handle(std::move(loading));
}

std::shared_ptr<Movie> MovieLibrary::createMovie(std::string_view id) const {
    const auto entry = _movies.find(id);
    if (entry == _movies.end()) {
        throw Error("{}: there is no movie \"{}\"", _source, id);
    }
    // Movies of one id share their data.
    return std::make_shared<Movie>(entry->second);
}

} // namespace brisvale
