#include "screens/tables/ClubSelectionTableScene.h"

#include "account/ClubEvents.h"
#include "platform/display/Display.h"
#include "screens/Canvas.h"
#include "screens/MenuServices.h"
#include "screens/MenuStyle.h"
#include "screens/buttons/BtnOpenClubSelection.h"

#include <numbers>

namespace brisvale {

ClubSelectionTableScene::ClubSelectionTableScene() {
    setName("clubSelection");
    setVisible(false);
    // The shade only sets the window off: the link that opened it also closes it, and stays within reach.
    const NodePtr shade = menu::makeShade(0.4);
    addChild(shade);
    shade->setTouchable(false);
    menu::addImage(*this, "back_chooseteam");
    menu::addText(*this, {75, -1, 740, 62}, menu::text("TEXT_TEAMSELECTION"), menu::outlined(50, Align::Center));
    menu::addCloseButton(*this, "closeClubs", {822, -16}, [this] { setOpen(false); });
    addScrollHint();

    Stage& notices = Display::inst().classic();
    _notices += notices.on(BtnOpenClubSelection::REQUEST_OPENCLUBSELECTION, [this] { setOpen(!visible()); });
    _notices += notices.on(ClubSelectEvent::SELECT_CLUB, [this](const ClubSelectEvent&) {
        _closing = Display::inst().scene().animationClock().after(CLOSE_DELAY_SECONDS, [this] { setOpen(false); });
    });
}

// Exactly five rows fill the window, so nothing but this arrow tells that there are more.
void ClubSelectionTableScene::addScrollHint() {
    constexpr double ARM = 34;
    constexpr double STROKE = 9;
    const NodePtr arrow = add<Node>();
    arrow->setTouchable(false);
    arrow->setPosition(445, 850);
    arrow->setRotation(-0.75 * std::numbers::pi);
    arrow->add<Quad>(ARM, STROKE, menu::RED);
    arrow->add<Quad>(STROKE, ARM, menu::RED);
    _notices += Display::inst().scene().onFrame([arrow](double /*seconds*/) {
        const ListContainer& list = *MenuServices::inst().clubSelection.list();
        arrow->setVisible(!list.items().empty() &&
                          list.scrollPosition() + list.items().back()->bounds().center().y > list.containerHeight());
    });
}

void ClubSelectionTableScene::setOpen(bool open) {
    _closing.cancel();
    if (open) {
        const auto& list = MenuServices::inst().clubSelection.list();
        list->setPosition(32, 75);
        // Above the shade and the window, and beneath the arrow.
        addChildAt(list, 2);
    }
    setVisible(open);
}

} // namespace brisvale
