/*
 * Chooses between the club prompt and the running game; a click only hands the button's parent to
 * a static rule that takes any node.
 */
#include "screens/buttons/BtnQuickStart.h"

#include "account/WebServiceManager.h"
#include "screens/GameContainer.h"
#include "screens/buttons/ChooseTeamPopup.h"

namespace brisvale {

void BtnQuickStart::quickStart(Node& promptParent) {
    const WebServiceManager& service = WebServiceManager::inst();
    // Without club names and a ranking with entries, a player without a club goes straight to the
    // run.
    const bool clubsOnOffer = !service.clubNameList().empty() && service.ranking() && !service.ranking()->empty();
    if (service.playerInfo().club <= 0 && clubsOnOffer) {
        promptParent.add<ChooseTeamPopup>();
    } else {
        GameContainer::inst().gotoScreen(GameContainer::GAME_RUNNING);
    }
}

void BtnQuickStart::onClick() {
    if (parent() != nullptr) {
        quickStart(*parent());
    }
}

} // namespace brisvale
