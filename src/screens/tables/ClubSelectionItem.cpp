/*
 * Lets a layout-drawn row be chosen by a click on itself or by a touch point that its parent
 * reports. Both lead to choose(), which marks the row, tells the service and sends out the choice.
 * The rows listen for that same event, so the others fall back to their normal frame without
 * knowing of each other.
 */
#include "screens/tables/ClubSelectionItem.h"

#include "account/WebServiceManager.h"
#include "platform/display/Display.h"
#include "platform/display/NodeTween.h"
#include "platform/display/TextField.h"

namespace brisvale {
namespace {

constexpr int NORMAL = 1;
constexpr int CHOSEN = 2;

} // namespace

void ClubSelectionItem::setValues(std::int32_t clubId, const std::string& clubName) {
    _clubId = clubId;
    _content->part<TextField>("nameField")->setText(ClubNameEntry(clubId, clubName).name());
    // Marks the player's present club from the start, before any choice is sent out.
    if (WebServiceManager::inst().playerInfo().club == clubId) {
        _content->showFrame(CHOSEN);
    }
    setTouchGroup(true);
    _clicks = on(POINTER, [this](const PointerEvent& pointer) {
        if (pointer.type == PointerEvent::Type::Click) {
            choose();
        }
    });
}

void ClubSelectionItem::onAddedToStage() {
    LayoutClip::onAddedToStage();
    _notices += Display::inst().classic().on(ClubSelectEvent::SELECT_CLUB,
                                             [this](const ClubSelectEvent& choice) { onClubSelected(choice.id); });
    _notices += parent()->on(PointSelectEvent::POINTSELECT, [this](const PointSelectEvent& touch) {
        // For a row at y 300 with height 100, yPos 450 and yDelta 100 give 350, a hit. The lower
        // edge is left out, so of two adjoining rows only one takes a touch on their border.
        if (const double at = touch.yPos - touch.yDelta; at >= y() && at < y() + height()) {
            choose();
        }
    });
}

void ClubSelectionItem::onRemovedFromStage() {
    LayoutClip::onRemovedFromStage();
    _notices.cancel();
}

void ClubSelectionItem::choose() {
    _content->showFrame(CHOSEN);
    WebServiceManager::inst().selectClub(_clubId);
    // Reaches this row as well, and onClubSelected() then slides its arrow in.
    Display::inst().classic().dispatch(ClubSelectEvent::SELECT_CLUB, {_clubId});
}

void ClubSelectionItem::onClubSelected(std::int32_t clubId) {
    if (clubId != _clubId) {
        _content->showFrame(NORMAL);
        return;
    }
    const NodePtr arrow = part("arrow");
    // Puts the arrow back to its start, so that choosing the same club again replays the slide.
    arrow->setX(-70);
    _arrowSlide = tween(*arrow, {.seconds = 1, .ease = Ease::OutBounce, .x = -27});
}

} // namespace brisvale
