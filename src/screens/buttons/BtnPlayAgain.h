#pragma once

#include "screens/buttons/BtnQuickStart.h"

namespace brisvale {

/// Starts the next run at once, club or no club.
class BtnPlayAgain final : public BtnQuickStart {
public:
    explicit BtnPlayAgain(std::string_view symbol = "BtnPlayAgain") : BtnQuickStart(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
