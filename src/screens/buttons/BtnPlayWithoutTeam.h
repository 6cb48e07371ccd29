#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// In the club prompt: starts the run without a club.
class BtnPlayWithoutTeam final : public BtnBaseClickSound {
public:
    explicit BtnPlayWithoutTeam(std::string_view symbol = "BtnPlayWithoutTeam") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
