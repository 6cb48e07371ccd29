/*
 * Sends the request first and then lets the base finish the click.
 */
#include "screens/buttons/BtnChangeTeam.h"

#include "screens/buttons/BtnOpenClubSelection.h"

namespace brisvale {

void BtnChangeTeam::onClick() {
    BtnOpenClubSelection::requestClubSelection();
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
