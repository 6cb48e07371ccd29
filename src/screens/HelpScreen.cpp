/*
 * Shows one help page at a time by moving the layout to the frame named after it, and marks the
 * tab that belongs to it. Clicks and the first display both go through `showPage()`, so page and
 * tab stay in step.
 */
#include "screens/HelpScreen.h"

#include "kit/buttons/BtnBase.h"
#include "screens/GameContainer.h"
#include "services/TrackingManager.h"

#include <array>

namespace brisvale {
namespace {

struct Tab {
    std::string_view button;
    std::string_view page;
};

// The strings are looked up in the layout as they stand, so a new spelling here needs the same one
// there. The first entry is the page shown at the start.
constexpr std::array TABS{Tab{"BtnBasicHelp_HelptScreen", "basics"}, Tab{"BtnControlHelp_HelpScreen", "controlsMobile"},
                          Tab{"BtnSpecialHelp_HelpScreen", "Specials"}};

} // namespace

HelpScreen::HelpScreen() : BasicScreen("HelpScreen", ScreenIds::HOWTOSCREEN) {
    for (const Tab& tab : TABS) {
        _clicks += part(tab.button)->on(BtnBase::CLICKED, [this, tab] { showPage(tab.page); });
    }
    _clicks += part("BtnTutorial_HelptScreen")->on(BtnBase::CLICKED, [] {
        GameContainer::inst().gotoScreen(GameContainer::GAME_TUTORIAL);
    });
    TrackingManager::inst().trackIVW(0, "dovirizudurizir_hilfe");
}

void HelpScreen::onAddedToStage() {
    BasicScreen::onAddedToStage();
    showPage(TABS.front().page);
}

void HelpScreen::showPage(std::string_view page) {
    showFrame(page);
    // Goes through all the tabs, so that the one selected before is released.
    for (const Tab& tab : TABS) {
        part<BtnBase>(tab.button)->setSelected(tab.page == page);
    }
}

} // namespace brisvale
