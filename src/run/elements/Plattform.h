#pragma once

#include "run/elements/LevelElement.h"

#include <fmt/core.h>

namespace brisvale {

/// Something to run along above the floor. It holds the runner from above and lets him through from below.
class Plattform final : public LevelElement {
public:
    static constexpr int SMALL = 1;
    static constexpr int MIDDLE = 2;
    static constexpr int HUGE = 3;

    Plattform(int size, int type) : LevelElement(textureNameOf(size, type)), _size(size), _type(type) {}

    static std::string textureNameOf(int size, int type) { return fmt::format("Lvl1_Platform{}_{}", size, type); }

    int plattformSize() const { return _size; }
    int type() const { return _type; }

private:
    int _size;
    int _type;
};

} // namespace brisvale
