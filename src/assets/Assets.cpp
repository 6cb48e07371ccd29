/*
 * Fetches the texture list, the tile sets and the atlases, then handles one list entry per timer
 * tick. Each entry's metrics go into the shared config, and some entries also have a vector symbol
 * drawn into frames or an animation library loaded. Texture lookups ask the atlas managers first
 * and fall back on the drawn symbols. Callers run `loadXML`, then `init`, then poll
 * `completeLoaded`; a texture lookup that comes before `init` starts the pass itself, or throws if
 * the list is not there yet.
 */
#include "assets/Assets.h"

#include "assets/GameConfig.h"
#include "assets/InitAssetClass.h"
#include "assets/TextureEntry.h"
#include "kit/BlittedAnimation.h"
#include "platform/Platform.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/display/Movie.h"
#include "platform/display/MovieLibrary.h"

namespace brisvale {
namespace {

constexpr std::string_view TEXTURE_LIST = "TextureList.xml";
constexpr double ENTRY_INTERVAL_MS = 10;
/// Symbols are drawn this many times smaller than they are shown.
constexpr double SYMBOL_REDUCTION = 4;
/// Animation libraries are drawn at this share of the world's size.
constexpr double MOVIE_SCALE = 0.3;
/// The longest side of a symbol's region, in world units: ten times that of the game's own (400), and a frame of
/// 4 MB once drawn at its reduced size.
constexpr int MAX_SYMBOL_SIDE = 4096;

} // namespace

Assets::Assets(Platform& platform, Display& display, GameConfig& config)
    : _platform(platform),
      _display(display),
      _config(config),
      _atlases(platform, display),
      _tileSets(platform.files, config) {}

void Assets::loadXML(bool mobile) {
    if (_loadingStarted) {
        log::debug("--> Assets.loadXML request: {}", mobile);
        return;
    }
    // Set before the requests go out, so a second call only logs and loads nothing twice.
    _loadingStarted = true;
    _requests += _platform.files.load(
        TEXTURE_LIST, [this](const std::string& text) { _textureList = XmlDocument::parse(text, TEXTURE_LIST); });
    _tileSets.load();
    // The path is read from the config at this moment, so `TEXTUREATLASLIST` must be set before
    // the first call.
    _atlases.load(_config.TEXTUREATLASLIST);
}

bool Assets::isInitReady() const {
    return _textureList && _tileSets.listsRead() && _atlases.loaded();
}

bool Assets::init() {
    if (!_textureList) {
        log::debug("Assets -> loadXML first!");
        return false;
    }
    if (_passStarted) {
        return false;
    }
    _passStarted = true;
    // The nodes are handles into `_textureList`, which must stay in place for as long as
    // `_entries` is used.
    for (const pugi::xml_node entry : _textureList->root().children("Texture")) {
        _entries.push_back(entry);
    }
    // The interval spreads the drawing out: 200 entries take about two seconds.
    _passTimer = _platform.scheduler.every(ENTRY_INTERVAL_MS, [this] { handleNextEntry(); });
    return true;
}

bool Assets::completeLoaded() const {
    // Before `init` both entry counts are 0 and would match, hence the test of `_passStarted`. The
    // pending count covers libraries whose entries are already counted but whose contents are
    // still on the way.
    return _passStarted && _assetsLoaded == assetsToLoad() && _pendingLibraries == 0 && _tileSets.complete() &&
           _atlases.loaded();
}

TexturePtr Assets::getTexture(std::string_view name) {
    ensurePassStarted();
    for (const auto& manager : atlasManagers()) {
        if (TexturePtr texture = manager->texture(name)) {
            return texture;
        }
    }
    // A drawn symbol of exactly this name gives its first frame. Otherwise the name is tried as
    // the prefix of an atlas clip.
    const auto drawn = _textures.find(name);
    const TextureVector frames = drawn != _textures.end() ? drawn->second : getTextureVector(name);
    return frames.empty() ? nullptr : frames.front();
}

TextureVector Assets::getTextureVector(std::string_view prefix) {
    ensurePassStarted();
    // The first manager with a match supplies all the frames, so one clip never mixes frames from
    // two managers.
    for (const auto& manager : atlasManagers()) {
        if (TextureVector frames = manager->textures(prefix); !frames.empty()) {
            return frames;
        }
    }
    // Unlike atlas frames, drawn symbols are found by their full name, not by a prefix.
    const auto drawn = _textures.find(prefix);
    return drawn != _textures.end() ? drawn->second : TextureVector{};
}

TexturePtr Assets::requireTexture(std::string_view name) {
    if (TexturePtr texture = getTexture(name)) {
        return texture;
    }
    throw Error("no atlas has the texture \"{}\"", name);
}

TextureVector Assets::requireTextureVector(std::string_view prefix) {
    if (TextureVector frames = getTextureVector(prefix); !frames.empty()) {
        return frames;
    }
    throw Error("no atlas has frames of the clip \"{}\"", prefix);
}

std::shared_ptr<Movie> Assets::getMovie(std::string_view id) const {
    if (!_library) {
        return nullptr;
    }
    std::shared_ptr<Movie> movie = _library->createMovie(id);
    // Makes up for the reduced size of the drawing: with a `SCALEFACTOR` of 1 the movie is
    // enlarged by 1 / 0.3, about 3.33.
    movie->setScale(_config.SCALEFACTOR / MOVIE_SCALE);
    return movie;
}

void Assets::ensurePassStarted() {
    // `init` also returns false when the pass has already begun, so the flag is tested first. A
    // false from `init` here can only mean that the list has not arrived.
    if (!_passStarted && !init()) {
        throw Error("Assets -> loadXML first");
    }
}

void Assets::handleNextEntry() {
    // The tick after the last entry stops the timer; with an empty list that is the first tick.
    if (_assetsLoaded == assetsToLoad()) {
        _passTimer.cancel();
        return;
    }
    const pugi::xml_node entry = _entries[_assetsLoaded];
    const std::string name = entry.attribute("name").value();
    log::debug("parseXML -> {}", name);
    recordMetrics(entry, _config);
    const FrameSource source = frameSourceOf(entry);
    // An entry without a scale is a plain symbol, of which this game has none; a scale of another value is damage.
    if (const char* scale = entry.attribute("scale").value(); source == FrameSource::None && *scale != '\0') {
        throw Error("{}: the entry \"{}\" has scale=\"{}\", which is not 1, 2 or 3", TEXTURE_LIST,
                    shortened(name, QUOTED_IN_ERROR), shortened(scale, QUOTED_IN_ERROR));
    }
    if (source == FrameSource::Symbol) {
        // If a name comes twice, the frames of the later entry replace the earlier ones.
        _textures.insert_or_assign(name, rasterise(entry));
    } else if (source == FrameSource::AnimationLibrary) {
        loadLibrary(entry.attribute("swc").value());
    }
    // Counted last: by now `loadLibrary` has raised `_pendingLibraries`, so `completeLoaded`
    // cannot turn true between the final entry and the arrival of its library.
    ++_assetsLoaded;
}

// Draws the symbol at a quarter of its size, one bitmap for each animation step, and wraps each
// bitmap in a texture that carries the scale to undo the reduction.
TextureVector Assets::rasterise(pugi::xml_node entry) const {
    const std::string_view name = entry.attribute("name").value();
    const VectorSymbol symbol = InitAssetClass(_display, entry.attribute("swc").value()).getClip(name);
    // A side of 0 is the symbol's own.
    const auto side = [entry, name](const char* attribute, double own) -> double {
        const int given = intAttribute(entry, attribute);
        const int length = given != 0 ? given : toInt(own);
        // The lower limit of 4 leaves at least one drawn pixel after the reduction and also
        // rejects negative sides. A side of 400 is drawn as 100, and the largest, 4096, as 1024.
        if (length < SYMBOL_REDUCTION || length > MAX_SYMBOL_SIDE) {
            // The message quotes the attribute if the list gave the side, and otherwise blames the
            // symbol's own size.
            const std::string what = given != 0
                                         ? fmt::format("{}=\"{}\"", attribute,
                                                       shortened(entry.attribute(attribute).value(), QUOTED_IN_ERROR))
                                         : fmt::format("a symbol {} of {}", attribute, length);
            throw Error("{}: the entry \"{}\" has {}, but a side must lie from {} to {}", TEXTURE_LIST,
                        shortened(name, QUOTED_IN_ERROR), what, SYMBOL_REDUCTION, MAX_SYMBOL_SIDE);
        }
        return length;
    };
    const Rect region{static_cast<double>(intAttribute(entry, "x")), static_cast<double>(intAttribute(entry, "y")),
                      side("width", symbol.width()), side("height", symbol.height())};
    BlittedAnimation animation;
    animation.init(symbol, region, true, SYMBOL_REDUCTION);
    TextureVector frames;
    for (const Bitmap& step : animation.animationSteps()) {
        frames.push_back(Texture::fromBitmap(step, 1 / SYMBOL_REDUCTION));
    }
    return frames;
}

void Assets::loadLibrary(const std::string& path) {
    log::debug("------------> URLLOADER");
    // Raised before the request and lowered only in `onLibraryLoaded`, so it spans both stages:
    // reading the archive and building the library from it.
    ++_pendingLibraries;
    _requests += _platform.files.load(path, [this, path](const std::string& archive) {
        _requests += MovieLibrary::load(_display, archive, path, [this](std::shared_ptr<const MovieLibrary> library) {
            onLibraryLoaded(std::move(library));
        });
    });
}

void Assets::onLibraryLoaded(std::shared_ptr<const MovieLibrary> library) {
    // If the list names several libraries, the one that finishes last replaces the others, and
    // `getMovie` then draws on that one alone.
    _library = std::move(library);
    --_pendingLibraries;
}

} // namespace brisvale
