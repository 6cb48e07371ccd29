/*
 * Fills in the version after the base is constructed, since the text field belongs to its layout.
 */
#include "screens/CreditsScreen.h"

#include "platform/display/TextField.h"
#include "screens/GameContainer.h"

namespace brisvale {

CreditsScreen::CreditsScreen() : BasicScreen("CreditsScreen", ScreenIds::HOWTOSCREEN) {
    part<TextField>("txtVersion")->setText(GameContainer::VERSION);
}

} // namespace brisvale
