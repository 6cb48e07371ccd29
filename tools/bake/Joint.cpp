/*
 * Animates one element of a drawing through tracks, each giving a value for a frame. read fills
 * the tracks from the attributes of a declaration, and pose writes their values for a frame onto
 * the element as transform, opacity and display. A property without a track stays as it was drawn.
 * All lookups subtract the same shift, so the joint's tracks move in time together.
 */
#include "bake/Joint.h"

#include "bake/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace brisvale::bake {

// Reading another source replaces tracks of the same name and keeps the rest. An unknown name
// throws, so that a misspelt track does not go unnoticed.
void Joint::read(pugi::xml_node source, int period) {
    static const std::set<std::string> known = {"x",      "y",     "rotate",  "scale", "scaleX",
                                                "scaleY", "skewX", "opacity", "show"};
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string name = attribute.name();
        if (name == "shift") {
            _shift = parseNumber(attribute.value());
        } else if (known.contains(name)) {
            const Track::Shape usual = name == "show" ? Track::Shape::Hold : Track::Shape::Smooth;
            _tracks.insert_or_assign(name, Track(attribute.value(), period, usual));
        } else if (name != "id") {
            throw std::invalid_argument(fmt::format("there is no track \"{}\"", name));
        }
    }
}

std::optional<double> Joint::value(const std::string& track, int frame) const {
    const auto found = _tracks.find(track);
    // A positive shift delays the joint: with a shift of 3, frame 10 shows what the track holds at
    // 7.
    return found == _tracks.end() ? std::nullopt : std::optional(found->second.at(frame - _shift));
}

Matrix Joint::motion(pugi::xml_node element, int frame) const {
    const std::vector<double> pivot = parseNumbers(element.attribute("data-pivot").as_string("0 0"));
    if (pivot.size() != 2) {
        throw std::invalid_argument("data-pivot is not \"x y\"");
    }
    const auto amount = [&](const char* track) { return value(track, frame).value_or(0); };
    const auto factor = [&](const char* track) { return value(track, frame).value_or(1); };
    // The rightmost matrix acts first: the pivot goes to the origin, then come scale, skew and
    // turn, and last the way back plus x and y. With pivot "10 0", scale 2 and x 5, the point (12,
    // 0) goes to 2, 4 and then 19.
    return Matrix::translation(pivot[0] + amount("x"), pivot[1] + amount("y")) * Matrix::rotation(amount("rotate")) *
           Matrix::skew(amount("skewX"), 0) *
           Matrix::scaling(factor("scale") * factor("scaleX"), factor("scale") * factor("scaleY")) *
           Matrix::translation(-pivot[0], -pivot[1]);
}

std::optional<double> Joint::opacity(int frame) const {
    const std::optional<double> opacity = value("opacity", frame);
    return opacity ? std::optional(std::clamp(*opacity, 0.0, 1.0)) : std::nullopt;
}

std::optional<bool> Joint::shown(int frame) const {
    const std::optional<double> show = value("show", frame);
    // A number counts as shown from one half upwards.
    return show ? std::optional(*show >= 0.5) : std::nullopt;
}

bool Joint::leapsAfter(int frame) const {
    return std::ranges::any_of(_tracks, [&](const auto& entry) { return entry.second.leapsAfter(frame - _shift); });
}

void Joint::pose(pugi::xml_node element, int frame) const {
    const Matrix matrix = motion(element, frame);
    // Happens at a scale of 0, for example. Returning here also keeps a show track from making the
    // element visible again.
    if (matrix.collapses()) {
        // The renderer would take such a transform for a mistake.
        setAttribute(element, "display", "none");
        return;
    }
    // The motion goes before the element's own transform and so acts after it, which puts the
    // pivot in the parent's coordinates. Posing the same element twice would stack both motions,
    // so each frame has to start from the element as drawn.
    setAttribute(element, "transform", matrix.text() + element.attribute("transform").value());
    if (const std::optional<double> alpha = opacity(frame)) {
        setAttribute(element, "opacity", fmt::format("{:.4f}", *alpha));
    }
    if (const std::optional<bool> show = shown(frame)) {
        setAttribute(element, "display", *show ? "inline" : "none");
    }
}

} // namespace brisvale::bake
