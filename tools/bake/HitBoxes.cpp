/*
 * Works out a texture's hit box from the attributes of its entry in the texture list. find looks
 * the entry up by name; with an empty list, or a name it lacks, the entry is null, its attributes
 * read as empty and there is no box.
 */
#include "bake/HitBoxes.h"

namespace brisvale::bake {
namespace {

// A missing attribute counts as 0.
double number(pugi::xml_node entry, const char* attribute) {
    return entry.attribute(attribute).as_int();
}

} // namespace

pugi::xml_node HitBoxes::entry(const std::string& name) const {
    return _list.document_element().find_child_by_attribute("Texture", "name", name.c_str());
}

std::optional<Rect> HitBoxes::find(const std::string& name, double width, double height) const {
    const pugi::xml_node own = entry(name);
    const std::string_view type = own.attribute("type").value();
    if (type == "PlayerAnimation") {
        const pugi::xml_node walk = entry("Player1_Walk");
        // Player clips share the walk's box, shifted by their own offset: xHit 12 with xOff 5 puts
        // the left edge at 7.
        return Rect{number(walk, "xHit") - number(own, "xOff"), number(walk, "yHit") - number(own, "yOff"),
                    number(walk, "widthHit"), number(walk, "heightHit")};
    }
    // Either attribute is enough to declare a box.
    if (!own.attribute("hitLeft") && !own.attribute("hitTop")) {
        return std::nullopt;
    }
    const double left = number(own, "hitLeft");
    const double top = number(own, "hitTop");
    // Insets are added to the edge that they move, but a hole's right edge is measured from its left.
    const double right = (type == "Hole" ? 0 : width) + number(own, "hitRight");
    return Rect{left, top, right - left, height + number(own, "hitBottom") - top};
}

} // namespace brisvale::bake
