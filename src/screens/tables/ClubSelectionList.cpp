#include "screens/tables/ClubSelectionList.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "screens/tables/ClubSelectListItem.h"

#include <algorithm>
#include <iterator>

namespace brisvale {
namespace {

constexpr double FILL_TICK_MS = 120;

} // namespace

ClubSelectionList::ClubSelectionList() : _list(std::make_shared<ListContainer>(840, 769)) {}

void ClubSelectionList::setClubs(const std::vector<ClubNameEntry>& clubs) {
    // An empty answer must not use up the one filling: the service asks again while it has no clubs.
    if (clubs.empty()) {
        return;
    }
    // A list that replaces another while the rows are being made must not make the rows already shown again.
    _clubsToAdd.clear();
    std::ranges::copy_if(clubs, std::back_inserter(_clubsToAdd),
                         [this](const ClubNameEntry& club) { return !_shownIds.contains(club.id()); });
    if (!std::exchange(_started, true)) {
        _fillTimer = Platform::inst().scheduler.every(FILL_TICK_MS, [this] { addNextRow(); });
        addNextRow();
    }
}

void ClubSelectionList::addNextRow() {
    if (_clubsToAdd.empty()) {
        _fillTimer.cancel();
        _list->jumpToBegin();
        return;
    }
    const bool alternate = _list->items().size() % 2 == 1;
    _list->addItem(std::make_shared<ClubSelectListItem>(_clubsToAdd.front(), alternate));
    _shownIds.insert(_clubsToAdd.front().id());
    _clubsToAdd.pop_front();
}

} // namespace brisvale
