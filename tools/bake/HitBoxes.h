#pragma once

#include "bake/Geometry.h"
#include "bake/Xml.h"

#include <optional>

namespace brisvale::bake {

/// The hit boxes that the game's texture list gives its pictures and clips.
class HitBoxes final {
public:
    HitBoxes() = default;
    explicit HitBoxes(const fs::path& textureList) : _list(loadXml(textureList, "")) {}

    /// The box of a texture of the given size, from the texture's top left corner.
    std::optional<Rect> find(const std::string& name, double width, double height) const;

private:
    pugi::xml_node entry(const std::string& name) const;

    pugi::xml_document _list;
};

} // namespace brisvale::bake
