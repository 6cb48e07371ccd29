/*
 * Shows the clubs' rows, a loading view or an error view. fillTable() chooses from the service's
 * error flag and shownTable(), and stage notices lead back to it or straight to one of the views.
 * What goes with a view sits in _content, which is emptied before the next one is drawn, while the
 * rows sit in _list, which is hidden or shown instead. A score is handled apart: it moves the
 * existing rows without a refill.
 */
#include "screens/tables/ClubTableBase.h"

#include "account/WebServiceManager.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "screens/tables/ListItem.h"
#include "screens/tables/TableParts.h"

#include <algorithm>

namespace brisvale {

ClubTableBase::ClubTableBase(int listWidth, int listHeight) {
    table::addHeader(*this, "TEXT_TABLE_RANK", 44, 122, Align::Left);
    table::addHeader(*this, "TEXT_TABLE_TEAM", 178, 400, Align::Left);
    table::addHeader(*this, "TEXT_TABLE_FAME", 620, 208, Align::Right);
    _content = add<Node>();
    _list = add<ListContainer>(listWidth, listHeight);
    _list->setPosition(40, table::LIST_TOP);
}

void ClubTableBase::onAddedToStage() {
    Stage& notices = Display::inst().classic();
    _notices += notices.on(ClubSelectEvent::SELECT_CLUB, [this](const ClubSelectEvent&) { fillTable(); });
    _notices += notices.on(WebServiceManager::RELOADED_CLUBLISTS, [this] { fillTable(); });
    _notices += notices.on(ClubAddScoreEvent::SCOREADD, [this](const ClubAddScoreEvent& score) { addScore(score); });
    _notices += notices.on(WebServiceManager::CLUBRANKING_LOAD_ERROR, [this] { showError(); });
    _notices += notices.on(WebServiceManager::RELOAD_TRY, [this] { showLoading(); });
    _notices += table::fadeRowsAtEdges(*_list);
    fillTable();
}

void ClubTableBase::onRemovedFromStage() {
    _notices.cancel();
    _whileLoading.cancel();
}

void ClubTableBase::fillTable() {
    if (WebServiceManager::inst().rankingLoadError()) {
        showError();
    } else if (const std::optional<ClubTable>& clubs = shownTable()) {
        clearContent();
        drawBesideRows(*_content);
        fillRows(*clubs);
    } else {
        // The order matters: showLoading() sets its time limit only if the list is hidden, and its
        // clearContent() would cancel the frame check below if that were added first.
        hideList();
        showLoading();
        // The last season's table arrives without a notice.
        _whileLoading += Platform::inst().scheduler.onFrame([this] {
            if (shownTable()) {
                fillTable();
            }
        });
    }
}

void ClubTableBase::fillRows(const ClubTable& clubs) {
    // The rows are reused, but stacked anew: a climb leaves the list with them in their old order.
    _list->clearList();
    // This never grows the vector, so no null rows appear: with 10 rows and 7 clubs 7 stay, and
    // with 7 rows and 10 clubs the loop makes the other 3.
    _rows.resize(std::min(_rows.size(), clubs.size()));
    for (std::size_t place = 0; place < clubs.size(); ++place) {
        const ClubRankingEntry& club = clubs[place];
        if (place == _rows.size()) {
            _rows.push_back(std::make_shared<ListItem>(club, static_cast<int>(place)));
        }
        const bool own = club.id() == WebServiceManager::inst().playerInfo().club;
        // setEntry() leaves the place alone, so the row at index i must already hold place i.
        // settle() ends a slide still running from a climb and puts the row there.
        _rows[place]->settle();
        _rows[place]->setEntry(club);
        _rows[place]->setShowMarker(own);
        _list->addItem(_rows[place], false, own);
    }
    _list->setVisible(true);
    _list->jumpToMarkedItem();
}

Point ClubTableBase::listMiddle() const {
    return {440, _list->y() + _list->containerHeight() / 2.0};
}

void ClubTableBase::clearContent() {
    _whileLoading.cancel();
    _content->removeChildren();
}

void ClubTableBase::showLoading() {
    clearContent();
    table::addLoadingView(*_content, listMiddle());
    // Rows already on view stay up during a reload, and then no time limit is set.
    if (!_list->visible()) {
        _whileLoading += Platform::inst().scheduler.after(PATIENCE_MS, [this] { showError(); });
    }
}

void ClubTableBase::showError() {
    clearContent();
    table::addErrorView(*_content, listMiddle(), "connect");
    // The list would cover the view and take its button's touches.
    hideList();
}

void ClubTableBase::addScore(const ClubAddScoreEvent& score) {
    const auto own = std::ranges::find(_rows, score.club, &ListItem::id);
    if (WebServiceManager::inst().rankingLoadError() || own == _rows.end()) {
        return;
    }
    ListItem& row = **own;
    row.setNewPoints(wrappingAdd(row.actualPoints(), score.scoreAdd));
    if (own == _rows.begin()) {
        return;
    }
    // Marked first, so that the row is on the list's stage when it slides and takes the list along.
    _list->setMarkedItem(*own);
    int place = row.actualRank();
    // With 50, 40, 30 and 20 points, a last row that gets 25 more has 45: the rows with 30 and 40
    // move down to places 3 and 2, and it takes place 1. An equal score is not passed.
    for (; place > 0 && _rows[place - 1]->actualPoints() < row.actualPoints(); --place) {
        _rows[place - 1]->setNewRank(place);
    }
    if (place != row.actualRank()) {
        row.setNewRank(place);
    }
    _list->jumpToMarkedItem();
    // The places have changed already, though the slides still run. Sorting by them makes index
    // and place agree again, as fillRows() and the next score need.
    std::ranges::sort(_rows, {}, &ListItem::actualRank);
}

} // namespace brisvale
