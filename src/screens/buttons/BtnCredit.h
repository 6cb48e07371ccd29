/*
 * Declares a clicking layout button whose own step on a click opens the credits screen.
 */
#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Opens the credits.
class BtnCredit final : public BtnBaseClickSound {
public:
    explicit BtnCredit(std::string_view symbol = "BtnCredit") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
