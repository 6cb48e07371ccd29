/*
 * Keeps a row's place apart from its club and points, so that a refill can change the contents
 * while the row stays where it is. At rest a row lies at its place times ROW_HEIGHT; setNewRank()
 * slides it there and settle() puts it there at once.
 */
#include "screens/tables/ListItem.h"

#include "platform/core/Formats.h"
#include "platform/display/NodeTween.h"
#include "screens/MenuStyle.h"
#include "screens/tables/TableParts.h"

#include <algorithm>

namespace brisvale {

using table::ROW_HEIGHT;

ListItem::ListItem(const ClubRankingEntry& entry, int place) {
    constexpr double WIDTH = 800;
    table::addRowGround(*this, WIDTH);
    _marker = table::addRowMarker(*this, WIDTH);
    _marker->setVisible(false);
    _rankText = menu::addText(*this, {14, 0, 100, ROW_HEIGHT}, {}, menu::plain(40, menu::RED));
    _nameText = table::addClubName(*this, {140, 0, 470, ROW_HEIGHT}, 36, {});
    _pointsText = menu::addText(*this, {620, 0, 165, ROW_HEIGHT}, {}, menu::plain(40, menu::INK, Align::Right));
    showPlace(place);
    setEntry(entry);
}

void ListItem::setEntry(const ClubRankingEntry& entry) {
    _id = entry.id();
    _nameText->setText(entry.rawName());
    setNewPoints(entry.points());
}

void ListItem::setNewPoints(std::int32_t points) {
    _points = points;
    _pointsText->setText(groupedNumber(points));
}

void ListItem::showPlace(int place) {
    _place = place;
    _rankText->setText(std::to_string(place + 1));
}

void ListItem::setNewRank(int place) {
    // Rising from place 5 to 2 gives a rise of 3 and 0.8 seconds. The parent layer moves down by
    // the same three rows, so the climber ends level with where it began. A row that sinks has a
    // rise of 0 and moves alone.
    const int rise = std::max(_place - place, 0);
    const double seconds = 0.5 + 0.1 * rise;
    showPlace(place);
    _slide.cancel();
    if (Node* layer = parent(); layer != nullptr && rise > 0) {
        _slide += tween(*layer, {.seconds = seconds, .delay = 0.2, .y = layer->y() + rise * ROW_HEIGHT});
    }
    _slide += tween(*this, {.seconds = seconds, .y = place * ROW_HEIGHT});
}

void ListItem::settle() {
    _slide.cancel();
    setY(_place * ROW_HEIGHT);
}

} // namespace brisvale
