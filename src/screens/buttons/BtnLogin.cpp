/*
 * Raises the login request on the classic stage without checking the login state, then finishes
 * the click.
 */
#include "screens/buttons/BtnLogin.h"

#include "platform/display/Display.h"
#include "screens/buttons/BtnOpenClubSelection.h"

namespace brisvale {

void BtnLogin::onClick() {
    Display::inst().classic().dispatch(BtnOpenClubSelection::REQUEST_LOGINWINDOW);
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
