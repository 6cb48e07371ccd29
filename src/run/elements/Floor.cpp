/*
 * Names a floor piece's texture, narrows its width and lets only solid pieces collide.
 */
#include "run/elements/Floor.h"

#include <fmt/core.h>

namespace brisvale {
namespace {

constexpr double OVERLAP = 3;

} // namespace

Floor::Floor(int type, int position, bool noColl, std::string add)
    : LevelElement(textureNameOf(type, position, add)),
      _type(type),
      _position(position),
      _noColl(noColl),
      _add(std::move(add)) {}

std::string Floor::textureNameOf(int type, int position, std::string_view add) {
    return fmt::format("Lvl1_Floor{}_{}{}{}", type, position, add.empty() ? "" : "_", add);
}

double Floor::width() const {
    // A picture 200 wide counts as 197.
    return LevelElement::width() - OVERLAP;
}

bool Floor::checkForCollision(const Rect& runner) const {
    return solid() && LevelElement::checkForCollision(runner);
}

} // namespace brisvale
