/*
 * Switches to the credits screen first, then lets the base finish the click.
 */
#include "screens/buttons/BtnCredit.h"

#include "screens/GameContainer.h"

namespace brisvale {

void BtnCredit::onClick() {
    GameContainer::inst().gotoScreen(GameContainer::GAME_CREDITSSCREEN);
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
