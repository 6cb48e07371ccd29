#include "screens/tables/ClubSelectionTableScene.h"

#include "account/ClubEvents.h"
#include "platform/display/Display.h"
#include "screens/Canvas.h"
#include "screens/MenuServices.h"
#include "screens/MenuStyle.h"
#include "screens/buttons/BtnOpenClubSelection.h"

namespace brisvale {

ClubSelectionTableScene::ClubSelectionTableScene() {
    setName("clubSelection");
    setVisible(false);
    // The shade only sets the window off: the link that opened it also closes it, and stays within reach.
    const auto shade = add<Quad>(canvas::BEYOND_ANY_SCREEN.width, canvas::BEYOND_ANY_SCREEN.height, 0x000000, 0.4);
    shade->setPosition(canvas::BEYOND_ANY_SCREEN.x, canvas::BEYOND_ANY_SCREEN.y);
    shade->setTouchable(false);
    menu::addImage(*this, "back_chooseteam");
    menu::addText(*this, {75, 2, 740, 68}, menu::text("TEXT_TEAMSELECTION"), menu::outlined(50, Align::Center));
    menu::addCloseButton(*this, "closeClubs", {822, -16}, [this] { setOpen(false); });

    Stage& notices = Display::inst().classic();
    _notices += notices.on(BtnOpenClubSelection::REQUEST_OPENCLUBSELECTION, [this] { setOpen(!visible()); });
    _notices += notices.on(ClubSelectEvent::SELECT_CLUB, [this](const ClubSelectEvent&) {
        _closing = Display::inst().scene().animationClock().after(CLOSE_DELAY_SECONDS, [this] { setOpen(false); });
    });
}

void ClubSelectionTableScene::setOpen(bool open) {
    _closing.cancel();
    if (open) {
        const auto& list = MenuServices::inst().clubSelection.list();
        list->setPosition(32, 75);
        addChild(list);
    }
    setVisible(open);
}

} // namespace brisvale
