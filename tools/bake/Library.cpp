/*
 * Bakes one animation library: a JSON list of its movies, and the atlas pages their layers are
 * drawn from. bakeLibrary cuts the subjects at home in the library into movies, describes their
 * thinned keyframes and gathers one sprite per layer, then packs the sprites of all those movies
 * together. A layer's name ties its keyframes to its sprite. The pages point into the sprite list,
 * which must stay unchanged until they are described.
 */
#include "bake/Library.h"

#include "bake/AtlasSet.h"
#include "bake/Movie.h"
#include "bake/Page.h"
#include "bake/Parallel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace brisvale::bake {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps the file short. Adding 0 turns -0 into 0.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

// Only the shift is a length and is brought to the library's unit; the other four numbers are
// plain factors. `hold` is left out when false.
Json describe(const Keyframe& key, double unit) {
    const Matrix& m = key.matrix;
    Json json = {{"frame", key.frame},
                 {"matrix",
                  {rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d), rounded(m.tx * unit), rounded(m.ty * unit)}},
                 {"alpha", rounded(key.alpha)}};
    if (key.hold) {
        json["hold"] = true;
    }
    return json;
}

Json describe(const Subject& subject, const Movie& movie, double unit) {
    Json layers = Json::array();
    for (const Layer& layer : movie.layers) {
        Json keyframes = Json::array();
        for (const Keyframe& key : thinnedOut(layer.frames)) {
            keyframes.push_back(describe(key, unit));
        }
        layers.push_back({{"texture", layer.name}, {"keyframes", keyframes}});
    }
    const Rect& view = movie.view;
    return {{"id", subject.name},
            {"frames", subject.frames},
            {"bounds",
             {rounded(view.x * unit), rounded(view.y * unit), rounded(view.width * unit), rounded(view.height * unit)}},
            {"layers", layers}};
}

void addSprites(const Movie& movie, const LibrarySettings& settings, Cache& cache, std::vector<Sprite>& sprites) {
    const size_t first = sprites.size();
    sprites.resize(first + movie.layers.size());
    // The list gets its full length before the jobs start, so each fills its own place and none
    // moves the others' sprites.
    parallelFor(movie.layers.size(), [&](size_t index) {
        Sprite& sprite = sprites[first + index];
        sprite = makeSprite(movie.layers[index].name, movie.layers[index].picture, settings.scale, cache);
        sprite.width *= settings.unit;
        sprite.height *= settings.unit;
    });
}

} // namespace

FileSet bakeLibrary(const Catalog& catalog, const std::string& file, Studio& studio, Cache& cache) {
    const LibrarySettings& settings = catalog.libraries().at(file);
    Json library = {{"frameRate", settings.frameRate}, {"atlases", Json::array()}, {"movies", Json::array()}};
    std::vector<Sprite> sprites;
    for (const auto& [name, subject] : catalog.subjects()) {
        if (subject.home == file) {
            const Movie movie = cutMovie(studio, subject);
            library["movies"].push_back(describe(subject, movie, settings.unit));
            addSprites(movie, settings, cache, sprites);
        }
    }

    FileSet files = {{"version", "2"}};
    // Both atlas sets use the library, so its pages must suit the smaller one's devices.
    for (const Page& page : makePages(sprites, LOW_SET.maxPageSide, cache)) {
        // The count of pages listed so far numbers this one, so the name is made before the entry:
        // page0, then page1.
        const std::string stem = fmt::format("page{}", library["atlases"].size());
        library["atlases"].push_back({{"image", stem + ".png"}, {"description", stem + ".xml"}});
        files[stem + ".png"] = page.png;
        // Sprite sizes are already in the library's unit. With scale 2 and unit 0.5, that makes 2
        // / 0.5 = 4 pixels per unit.
        files[stem + ".xml"] = page.description(settings.scale / settings.unit);
    }
    files["library.json"] = library.dump();
    return files;
}

} // namespace brisvale::bake
