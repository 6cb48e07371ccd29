/*
 * Finishes the click first, then starts the run, and closes the prompt around the button last.
 */
#include "screens/buttons/BtnPlayWithoutTeam.h"

#include "screens/GameContainer.h"
#include "screens/buttons/ChooseTeamPopup.h"

namespace brisvale {

void BtnPlayWithoutTeam::onClick() {
    BtnBaseClickSound::onClick();
    GameContainer::inst().gotoScreen(GameContainer::GAME_RUNNING);
    ChooseTeamPopup::closeAround(*this);
}

} // namespace brisvale
