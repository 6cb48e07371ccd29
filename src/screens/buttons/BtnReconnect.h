#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Loads the club tables again.
class BtnReconnect final : public BtnBaseClickSound {
public:
    explicit BtnReconnect(std::string_view symbol = "BtnReconnect") : BtnBaseClickSound(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
