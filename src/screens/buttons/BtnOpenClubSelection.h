#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// In the club prompt: asks for the club selection. It also names the two notices with which any menu does so.
class BtnOpenClubSelection final : public BtnBaseClickSound {
public:
    /// Both are raised on the classic stage. The second hides a club selection that is shown.
    static constexpr EventType<> REQUEST_LOGINWINDOW{"requestLoginwindow"};
    static constexpr EventType<> REQUEST_OPENCLUBSELECTION{"Request_OpenClubSelection"};

    explicit BtnOpenClubSelection(std::string_view symbol = "BtnOpenClubSelection") : BtnBaseClickSound(symbol) {}

    /// Asks for the club selection, or for the login form while nobody is logged in.
    static void requestClubSelection();

private:
    void onClick() override;
};

} // namespace brisvale
