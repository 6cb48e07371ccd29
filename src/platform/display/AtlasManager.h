#pragma once

#include "platform/core/Handle.h"
#include "platform/display/Texture.h"

#include <functional>
#include <map>
#include <string_view>

namespace brisvale {

class Display;

/// The atlases of one texture scale, and their textures by name. A file that is missing or damaged throws an `Error`
/// that names it, from the call or the tick that meets it.
class AtlasManager final {
public:
    AtlasManager(Display& display, double scale);
    ~AtlasManager();

    double scale() const { return _scale; }

    void enqueue(std::string imagePath, std::string descriptionPath);
    /// Loads what is queued while the frames go on. `progress` is called from later ticks, last with exactly 1.
    void loadQueue(std::function<void(double)> progress);
    /// Loads one atlas before it returns, at the scale that its description gives.
    void loadNow(std::string_view imagePath, std::string_view descriptionPath);

    /// Null when there is none of exactly that name.
    TexturePtr texture(std::string_view name) const;
    /// All whose names begin so, in ascending order of name.
    TextureVector textures(std::string_view prefix) const;

private:
    struct Entry {
        std::string imagePath;
        std::string descriptionPath;
    };

    std::shared_ptr<TexturePage> addAtlas(std::string_view imagePath, std::string_view descriptionPath);

    Display& _display;
    double _scale;
    std::vector<Entry> _queue;
    std::map<std::string, TexturePtr, std::less<>> _textures;
    Handles _loading;
};

} // namespace brisvale
