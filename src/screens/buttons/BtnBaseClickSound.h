#pragma once

#include "kit/buttons/BtnBase.h"

namespace brisvale {

/// A layout button that clicks when it is pressed. Those that act by themselves derive from it.
class BtnBaseClickSound : public BtnBase {
public:
    explicit BtnBaseClickSound(std::string_view symbol = {}) : BtnBase(symbol) { setClickSound("BtnClickPress"); }
};

} // namespace brisvale
