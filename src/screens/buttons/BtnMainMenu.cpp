/*
 * Switches to the main screen first, then lets the base finish the click.
 */
#include "screens/buttons/BtnMainMenu.h"

#include "screens/GameContainer.h"

namespace brisvale {

void BtnMainMenu::onClick() {
    GameContainer::inst().gotoScreen(GameContainer::GAME_MAINSCREEN);
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
