#pragma once

#include "assets/AtlasLoader.h"
#include "assets/TileSets.h"
#include "platform/core/Current.h"
#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

#include <map>
#include <optional>

namespace brisvale {

class Movie;
class MovieLibrary;

/// Every texture, tile set and movie of the game, by name.
///
/// Loading has two phases. `loadXML` fetches the lists and the atlases; nothing draws before `isInitReady`. `init` then
/// works through the texture list, which fills `GameConfig`; no run is built before `completeLoaded`. A file that is
/// missing or damaged throws an `Error` that names it, from the tick that meets it.
class Assets final : public Current<Assets> {
public:
    Assets(Platform& platform, Display& display, GameConfig& config);

    /// Starts loading, with the atlas list that `GameConfig` names. Only the first call counts.
    void loadXML(bool mobile = true);
    bool isInitReady() const;
    /// How far the atlases are, from 0 to 1.
    double texturAtlasRation() const { return _atlases.ratio(); }

    /// Starts the pass over the texture list. False if it has been started before, or the list has not arrived.
    bool init();
    bool completeLoaded() const;
    /// Entries of the texture list, and how many of them have been handled.
    int assetsToLoad() const { return static_cast<int>(_entries.size()); }
    int assetsLoaded() const { return _assetsLoaded; }

    /// The texture of that name, or else the first frame of that animation, or else null.
    TexturePtr getTexture(std::string_view name);
    /// The frames whose names begin so, in the order of play; empty when there are none.
    TextureVector getTextureVector(std::string_view prefix);
    /// The same two for pictures that must exist: they throw an `Error` that names what is missing.
    TexturePtr requireTexture(std::string_view name);
    TextureVector requireTextureVector(std::string_view prefix);

    /// A new movie at the world's scale, standing still. Null until the animation library has loaded.
    std::shared_ptr<Movie> getMovie(std::string_view id) const;

    /// Empty for an index that is not loaded.
    std::vector<TilePart> getTileSet(int index, bool tutorial = false) const { return _tileSets.at(index, tutorial); }
    std::vector<TilePart> getStartTileSet() const { return _tileSets.start(); }

    const AtlasLoader::Managers& atlasManagers() const { return _atlases.managers(); }
    AtlasManager& getAtlasManagerByScale(double scale) { return _atlases.managerByScale(scale); }

private:
    void ensurePassStarted();
    void handleNextEntry();
    TextureVector rasterise(pugi::xml_node entry) const;
    void loadLibrary(const std::string& path);
    void onLibraryLoaded(std::shared_ptr<const MovieLibrary> library);

    Platform& _platform;
    Display& _display;
    GameConfig& _config;
    AtlasLoader _atlases;
    TileSets _tileSets;
    std::optional<XmlDocument> _textureList;
    std::vector<pugi::xml_node> _entries;
    /// The frames of the symbols that were drawn from vectors.
    std::map<std::string, TextureVector, std::less<>> _textures;
    std::shared_ptr<const MovieLibrary> _library;
    int _assetsLoaded = 0;
    int _pendingLibraries = 0;
    bool _loadingStarted = false;
    bool _passStarted = false;
    Handle _passTimer;
    Handles _requests;
};

} // namespace brisvale
