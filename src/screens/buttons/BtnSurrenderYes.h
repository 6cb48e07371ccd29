#pragma once

#include "screens/buttons/BtnSurrender.h"

namespace brisvale {

/// In the pause popup: resumes the run, and then gives it up.
class BtnSurrenderYes final : public BtnSurrender {
public:
    /// Raised on the button's parent.
    static constexpr EventType<> SURRENDER{"surrender"};

    explicit BtnSurrenderYes(std::string_view symbol = "BtnSurrenderYes") : BtnSurrender(symbol) {}

private:
    void onClick() override;
};

} // namespace brisvale
