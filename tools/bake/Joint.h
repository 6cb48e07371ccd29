#pragma once

#include "bake/Geometry.h"
#include "bake/Track.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>

namespace brisvale::bake {

/// The tracks that move one element of a drawing.
class Joint final {
public:
    /// Takes over the tracks of a <joint>, in place of those of the same name. Throws std::invalid_argument.
    void read(pugi::xml_node source, int period);

    /// What is put before the element's own transform.
    Matrix motion(pugi::xml_node element, int frame) const;
    std::optional<double> opacity(int frame) const;
    std::optional<bool> shown(int frame) const;
    bool leapsAfter(int frame) const;

    /// Sets the element's attributes for a frame.
    void pose(pugi::xml_node element, int frame) const;

private:
    std::optional<double> value(const std::string& track, int frame) const;

    std::map<std::string, Track> _tracks;
    double _shift = 0;
};

} // namespace brisvale::bake
