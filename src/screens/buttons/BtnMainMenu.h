#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Opens the main screen.
class BtnMainMenu final : public BtnBaseClickSound {
public:
    explicit BtnMainMenu(std::string_view symbol = "BtnMainMenu") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
