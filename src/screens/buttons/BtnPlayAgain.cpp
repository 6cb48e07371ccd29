/*
 * Goes straight to the run, without the base's click step.
 */
#include "screens/buttons/BtnPlayAgain.h"

#include "screens/GameContainer.h"

namespace brisvale {

void BtnPlayAgain::onClick() {
    GameContainer::inst().gotoScreen(GameContainer::GAME_RUNNING);
}

} // namespace brisvale
