#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/VectorSymbol.h"

#include <string>

namespace brisvale {

/// A library of vector symbols, found by its name. Asking for a symbol that it lacks throws an `Error`.
class InitAssetClass final {
public:
    InitAssetClass(Display& display, std::string name) : _display(display), _name(std::move(name)) {}

    VectorSymbol getClip(std::string_view symbol) const { return VectorSymbol::load(_display, _name, symbol); }

    /// The symbol's first frame at its own size.
    Bitmap getBitMapData(std::string_view symbol) const {
        const VectorSymbol clip = getClip(symbol);
        return clip.draw(0, {0, 0, clip.width(), clip.height()}, 1);
    }

private:
    Display& _display;
    std::string _name;
};

} // namespace brisvale
