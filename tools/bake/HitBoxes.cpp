#include "bake/HitBoxes.h"

namespace brisvale::bake {
namespace {

double number(pugi::xml_node entry, const char* attribute) {
    return entry.attribute(attribute).as_int();
}

} // namespace

pugi::xml_node HitBoxes::entry(const std::string& name) const {
    return _list.document_element().find_child_by_attribute("Texture", "name", name.c_str());
}

std::optional<Rect> HitBoxes::find(const std::string& name, double width, double height) const {
    const pugi::xml_node own = entry(name);
    if (own.attribute("type").value() == std::string_view("PlayerAnimation")) {
        const pugi::xml_node walk = entry("Player1_Walk");
        return Rect{number(walk, "xHit") - number(own, "xOff"), number(walk, "yHit") - number(own, "yOff"),
                    number(walk, "widthHit"), number(walk, "heightHit")};
    }
    if (!own.attribute("hitLeft") && !own.attribute("hitTop")) {
        return std::nullopt;
    }
    const double left = number(own, "hitLeft");
    const double top = number(own, "hitTop");
    return Rect{left, top, width - left - number(own, "hitRight"), height - top - number(own, "hitBottom")};
}

} // namespace brisvale::bake
