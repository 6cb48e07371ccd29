/*
 * Chooses the request by the login state at the moment of the click.
 */
#include "screens/buttons/BtnOpenClubSelection.h"

#include "account/WebServiceManager.h"
#include "platform/display/Display.h"
#include "screens/buttons/ChooseTeamPopup.h"

namespace brisvale {

void BtnOpenClubSelection::requestClubSelection() {
    const bool loggedIn = WebServiceManager::inst().logedIn();
    Display::inst().classic().dispatch(loggedIn ? REQUEST_OPENCLUBSELECTION : REQUEST_LOGINWINDOW);
}

void BtnOpenClubSelection::onClick() {
    requestClubSelection();
    // Closes the prompt whichever request was sent, and before the base finishes the click.
    ChooseTeamPopup::closeAround(*this);
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
