/*
 * Turns the bytes of a zipped animation library into pages, textures and movies.
 * `MovieArchive::read` wraps `readArchive`, which takes its entries through one `ZipReader`, so
 * that a single allowance covers them all. The atlases have to come before the movies: they fill
 * the map of textures by name in which `readLayer` looks up the texture of each layer. Errors
 * travel up as exceptions, and `read` puts the source in front of their text.
 */
#include "platform/display/atlas/MovieArchive.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/atlas/AtlasDescription.h"
#include "platform/display/atlas/TexturePage.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

using Json = nlohmann::json;
using TexturesByName = std::map<std::string, TexturePtr>;

/// A small archive can claim to hold any amount.
constexpr zip_uint64_t MAX_UNPACKED_BYTES = zip_uint64_t{64} * 1024 * 1024;

class ZipReader final {
public:
    // The 0 tells libzip not to free the buffer. It reads from the caller's memory, so `bytes`
    // must outlive the reader.
    explicit ZipReader(std::string_view bytes) {
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        _zip.reset(source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
        if (!_zip) {
            // A successful open takes over the source, but a failed one leaves it with the caller.
            // libzip ignores a null source here.
            zip_source_free(source);
            throw Error("not a zip archive");
        }
    }

    std::string read(const std::string& name) {
        zip_stat_t facts;
        if (zip_stat(_zip.get(), name.c_str(), 0, &facts) != 0) {
            throw Error("{} is missing", name);
        }
        // The check comes before the allocation and keeps the unsigned subtraction from wrapping.
        // The allowance is for all entries together: after one of 40 MiB, 24 MiB are left, and one
        // of 30 MiB is refused.
        if (facts.size > _allowance) {
            throw Error("{} is too large", name);
        }
        _allowance -= facts.size;
        // Reading on to the end makes the library compare the checksum.
        std::string content(facts.size + 1, '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_zip.get(), name.c_str(), 0),
                                                                      zip_fclose);
        // The buffer is one byte longer than the declared size. An entry that holds more fills
        // that byte and fails the comparison, as do a short read and the -1 of an error. The
        // second read must then find the end.
        if (!file || zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(facts.size) ||
            zip_fread(file.get(), &content.back(), 1) != 0) {
            throw Error("{} is damaged", name);
        }
        content.pop_back();
        return content;
    }

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
    zip_uint64_t _allowance = MAX_UNPACKED_BYTES;
};

MovieData::Layer readLayer(const Json& json, const TexturesByName& textures) {
    const auto name = json.at("texture").get<std::string>();
    if (!textures.contains(name)) {
        throw Error("no atlas has the texture \"{}\"", name);
    }
    MovieData::Layer layer{.texture = textures.at(name)};
    for (const Json& keyframe : json.at("keyframes")) {
        const auto [a, b, c, d, tx, ty] = keyframe.at("matrix").get<std::array<double, 6>>();
        layer.keyframes.push_back({keyframe.at("frame").get<double>(),
                                   {a, b, c, d, tx, ty},
                                   std::clamp(keyframe.value("alpha", 1.0), 0.0, 1.0),
                                   keyframe.value("hold", false)});
    }
    // Equal frames pass: 0, 5, 5 is accepted, while 0, 5, 4 is not.
    if (layer.keyframes.empty() || !std::ranges::is_sorted(layer.keyframes, {}, &MovieData::Keyframe::frame)) {
        throw Error("the keyframes of \"{}\" are missing or out of order", name);
    }
    return layer;
}

std::shared_ptr<const MovieData> readMovie(const Json& json, double frameRate, const TexturesByName& textures) {
    const auto [x, y, width, height] = json.at("bounds").get<std::array<double, 4>>();
    MovieData movie{.frameRate = frameRate, .frames = json.at("frames").get<double>(), .bounds = {x, y, width, height}};
    if (movie.frames < 1 || frameRate <= 0) {
        throw Error("a movie has no frames or no frame rate");
    }
    for (const Json& layer : json.at("layers")) {
        movie.layers.push_back(readLayer(layer, textures));
    }
    return std::make_shared<const MovieData>(std::move(movie));
}

MovieArchive readArchive(std::string_view bytes, std::string_view source) {
    ZipReader zip(bytes);
    if (trim(zip.read("version")) != "2") {
        throw Error("not an animation library of version 2");
    }
    const Json library = Json::parse(zip.read("library.json"));
    MovieArchive archive;
    TexturesByName textures;
    for (const Json& atlas : library.at("atlases")) {
        const auto image = atlas.at("image").get<std::string>();
        const auto description = atlas.at("description").get<std::string>();
        std::string png = zip.read(image);
        const std::string start = png.substr(0, TexturePage::PNG_HEADER_BYTES);
        // `start` is copied out before the PNG moves into the closure. The closure owns the
        // compressed file and returns a copy at each call; the page lets go of it once it is
        // ready.
        archive.pages.push_back(std::make_shared<TexturePage>(
            start, [png = std::move(png)] { return png; }, fmt::format("{}: {}", source, image)));
        for (const TexturePtr& texture :
             readAtlasDescription(zip.read(description), description, archive.pages.back())) {
            // All atlases share one set of names, so a later texture replaces an earlier one of
            // the same name.
            textures[texture->name] = texture;
        }
    }
    for (const Json& movie : library.at("movies")) {
        archive.movies[movie.at("id").get<std::string>()] =
            readMovie(movie, library.at("frameRate").get<double>(), textures);
    }
    return archive;
}

} // namespace

MovieArchive MovieArchive::read(std::string_view bytes, std::string_view source) {
    try {
        return readArchive(bytes, source);
    } catch (const Json::exception& error) {
        throw Error("{}: library.json: {}", source, error.what());
    } catch (const Error& error) {
        throw Error("{}: {}", source, error.what());
    }
}

} // namespace brisvale
