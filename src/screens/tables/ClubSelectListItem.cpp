/*
 * Draws one club's row and handles taps that the list reports. The parent sends each click to all
 * rows that listen, and every row checks for itself whether the point is its own. The row that was
 * hit tells the service, the achievements and the rest of the program, then wiggles its marker.
 */
#include "screens/tables/ClubSelectListItem.h"

#include "account/WebServiceManager.h"
#include "kit/list/ListClickEvent.h"
#include "platform/display/Display.h"
#include "platform/display/NodeTween.h"
#include "screens/MenuStyle.h"
#include "screens/tables/TableParts.h"
#include "services/AchievementManager.h"

namespace brisvale {
namespace {

constexpr double WIDTH = 825;
constexpr double HEIGHT = 154;

} // namespace

ClubSelectListItem::ClubSelectListItem(const ClubNameEntry& club, bool alternate) : _clubId(club.id()) {
    setName(fmt::format("club{}", _clubId));
    if (alternate) {
        menu::addImage(*this, "clublistback2");
    } else {
        add<Quad>(WIDTH, HEIGHT, menu::WHITE);
    }
    table::addClubName(*this, {105, 0, 700, HEIGHT}, 44, club.rawName());
    _marker = menu::addImage(*this, "EntryMarker", {15, 42});
    _marker->setVisible(false);
}

void ClubSelectListItem::onAddedToStage() {
    // The parent is known only once the row is on the stage, so the listening starts here and ends
    // on removal.
    _listClicks =
        parent()->on(ListClickEvent::LIST_CLICK, [this](const ListClickEvent& click) { onListClick(click.point); });
}

void ClubSelectListItem::onListClick(Point global) {
    const auto [x, y] = globalToLocal(global);
    // Points exactly on an edge count as outside, so a tap on the border between two rows can't
    // choose both.
    if (x <= 0 || x >= WIDTH || y <= 0 || y >= HEIGHT) {
        return;
    }
    WebServiceManager::inst().selectClub(_clubId);
    AchievementManager::inst().setProgress("chooseTeam");
    Display::inst().classic().dispatch(ClubSelectEvent::SELECT_CLUB, {_clubId});
    wiggleMarker();
}

void ClubSelectListItem::wiggleMarker() {
    constexpr double SWING_SECONDS = 0.2;
    // Also drops the pending hiding of an earlier tap, which would otherwise cut the new wiggle
    // short.
    _wiggle.cancel();
    _marker->setVisible(true);
    int swing = 0;
    for (const double x : {0, 15, 5, 15, 10, 15}) {
        // The delays line the swings up: they start at 0, 0.2 and so on up to 1.0 seconds. The
        // last ends at 1.2, and the marker hides at 1.5.
        _wiggle += tween(*_marker, {.seconds = SWING_SECONDS, .delay = SWING_SECONDS * swing++, .x = x});
    }
    _wiggle += Display::inst().scene().animationClock().after(1.5, [this] { _marker->setVisible(false); });
}

} // namespace brisvale
