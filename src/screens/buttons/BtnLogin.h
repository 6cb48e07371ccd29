#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Asks for the partner's login form.
class BtnLogin final : public BtnBaseClickSound {
public:
    explicit BtnLogin(std::string_view symbol = "BtnLogin") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
