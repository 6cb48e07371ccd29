#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Asks for the club selection, or for the login form while nobody is logged in.
class BtnChangeTeam final : public BtnBaseClickSound {
public:
    explicit BtnChangeTeam(std::string_view symbol = "BtnChangeTeam") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
