#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Logs the player out. It never raises `CLICKED`.
class BtnLogout final : public BtnBaseClickSound {
public:
    explicit BtnLogout(std::string_view symbol = "BtnLogout") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
