/*
 * Fetches pages of the ranking and turns them into rows in one of two ways. A full page, used for
 * the start, the jumps and a change of ranking or season, clears the table first and makes its
 * rows at once. A further page, asked for by the list through loadTop() and loadBottom(), is built
 * over several ticks and then joined to one end. clear() drops the request, the build timer and
 * the half-built rows together, so a late answer cannot mix with a new page. Ranks count from 1.
 */
#include "screens/tables/PlayerHighScoreTableScene.h"

#include "account/WebServiceManager.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "screens/MenuServices.h"
#include "screens/MenuStyle.h"
#include "screens/tables/LoadingListItem.h"
#include "screens/tables/PlayerListItem.h"
#include "screens/tables/TableParts.h"

#include <algorithm>

namespace brisvale {
namespace {

constexpr std::int32_t PAGE_SIZE = WebServiceManager::PAGE_SIZE;
constexpr int ROWS_PER_TICK = 3;
constexpr double BUILD_TICK_MS = 20;

constexpr Point LIST_MIDDLE{452, 468};
constexpr double FAME_COLUMN = 477;
constexpr double TOP_RUN_COLUMN = 687;
constexpr double DIMMED = 0.7;

/// Null for the loading row.
const PlayerListItem* playerRow(const NodePtr& item) {
    return dynamic_cast<const PlayerListItem*>(item.get());
}

// Gives none if the list is empty or if the loading row stands first, so callers must not take the
// lack of a rank for an empty list.
std::optional<std::int32_t> firstRank(const std::vector<NodePtr>& items) {
    const PlayerListItem* row = items.empty() ? nullptr : playerRow(items.front());
    return row != nullptr ? std::optional(row->rank()) : std::nullopt;
}

std::optional<std::int32_t> lastRank(const std::vector<NodePtr>& items) {
    const PlayerListItem* row = items.empty() ? nullptr : playerRow(items.back());
    return row != nullptr ? std::optional(row->rank()) : std::nullopt;
}

} // namespace

std::shared_ptr<PlayerHighScoreTableScene> PlayerHighScoreTableScene::inst() {
    return MenuServices::inst().single<PlayerHighScoreTableScene>();
}

PlayerHighScoreTableScene::PlayerHighScoreTableScene() {
    _content = add<Node>();
    table::addHeader(*this, "TEXT_TABLE_RANK", 24, 122, Align::Left);
    table::addHeader(*this, "TEXT_TABLE_PLAYER", 158, 290, Align::Left);
    _fameHeader = table::addHeader(*this, "TEXT_TABLE_FAME", FAME_COLUMN + 16, 164, Align::Right);
    _topRunHeader = table::addHeader(*this, "TEXT_TABLE_TOPRUN", TOP_RUN_COLUMN + 16, 164, Align::Right);
    _list = add<ListContainer>(886, 720);
    _list->setPosition(20, table::LIST_TOP);
    _list->setReloadHandler(this);
    _list->setAutoFlatten(true);
    addNavigation();
}

void PlayerHighScoreTableScene::addNavigation() {
    constexpr double X = 898;
    menu::addButton(
        *this, {.name = "firstPlace", .looks = "BtnNaviFirst", .at = {X, 120}, .onClick = [this] { gotoFirst(); }});
    _meButton = menu::addButton(
        *this, {.name = "myPlace", .looks = "BtnNaviMe", .at = {X, 416}, .onClick = [this] { gotoMe(); }});
    menu::addButton(*this,
                    {.name = "lastPlace", .looks = "BtnNaviLast", .at = {X, 712}, .onClick = [this] { gotoLast(); }});
}

void PlayerHighScoreTableScene::onAddedToStage() {
    WebServiceManager& service = WebServiceManager::inst();
    Stage& notices = Display::inst().classic();
    // The login is looked at here only, so a change shows when the table next comes onto the
    // stage.
    _meButton->setVisible(service.logedIn());
    _notices += notices.on(WebServiceManager::CLUBRANKING_LOAD_ERROR, [this] { showError(); });
    _notices += service.famePageFailed.connect([this] { showError(); });
    _notices += notices.on(WebServiceManager::RELOAD_TRY, [this] {
        // Without this check a reload would throw away a page that is already showing or on its
        // way.
        if (_failed) {
            loadDefaultPage();
        }
    });
    _notices += table::fadeRowsAtEdges(*_list);
    loadDefaultPage();
}

void PlayerHighScoreTableScene::onRemovedFromStage() {
    _notices.cancel();
    clear();
}

void PlayerHighScoreTableScene::setActualSeason(bool current) {
    // Off the stage the choice is just remembered, since onAddedToStage() loads a page anyway.
    if (std::exchange(_actualSeason, current) != current && stage() != nullptr) {
        loadDefaultPage();
    }
}

// Jumps

void PlayerHighScoreTableScene::gotoFirst() {
    // An empty list has no first rank, which never equals 1, so it leads to a load.
    if (firstRank(_list->items()) == 1) {
        _list->jumpToBegin();
    } else {
        loadFullPage(1);
    }
}

void PlayerHighScoreTableScene::gotoMe() {
    const auto own = std::ranges::find_if(_list->items(), [](const NodePtr& item) {
        const PlayerListItem* row = playerRow(item);
        return row != nullptr && row->isOwn();
    });
    // The jump works within the loaded rows. If the player's own is not among them, the page
    // around the player replaces them all.
    if (own != _list->items().end()) {
        _list->setMarkedItem(*own);
        _list->jumpToMarkedItem();
    } else {
        loadDefaultPage();
    }
}

void PlayerHighScoreTableScene::gotoLast() {
    const std::int32_t total = WebServiceManager::inst().totalFameEntries();
    if (lastRank(_list->items()) == total) {
        _list->jumpToEnd();
    } else {
        // The offset is the rank of the page's first row: if a page held 50 rows and the total
        // were 1000, it would be 951, and the page would end with rank 1000.
        loadFullPage(wrappingSubtract(total, PAGE_SIZE - 1), true);
    }
}

// Full pages

void PlayerHighScoreTableScene::clear() {
    WebServiceManager::inst().cancelFamePages();
    _request.cancel();
    _buildTimer.cancel();
    _entriesToBuild.clear();
    _builtRows.clear();
    _list->clearList();
    _list->setVisible(false);
    _content->removeChildren();
    // showError() sets this flag after its call of clear(), as it would be lost the other way
    // round.
    _failed = false;
}

void PlayerHighScoreTableScene::request(std::int32_t offset, std::int32_t count,
                                        std::function<void(const FameRows&)> onAnswer) {
    WebServiceManager& service = WebServiceManager::inst();
    // Just one of the two calls is evaluated, so onAnswer is moved from once.
    _request = _fame ? service.getPlayerFame(std::move(onAnswer), _actualSeason, offset, count)
                     : service.getPlayerBestFame(std::move(onAnswer), _actualSeason, offset, count);
}

void PlayerHighScoreTableScene::loadDefaultPage() {
    loadFullPage(WebServiceManager::AROUND_PLAYER);
}

void PlayerHighScoreTableScene::loadFullPage(std::int32_t offset, bool fromItsEnd) {
    // Comes before the new request, as it cancels the one that is held in _request.
    clear();
    table::addLoadingView(*_content, LIST_MIDDLE);
    // The heading of the ranking in use stands out, and the other one is dimmed.
    _fameHeader->setAlpha(_fame ? 1 : DIMMED);
    _topRunHeader->setAlpha(_fame ? DIMMED : 1);
    request(offset, PAGE_SIZE, [this, fromItsEnd](const FameRows& entries) { showFullPage(entries, fromItsEnd); });
}

void PlayerHighScoreTableScene::showFullPage(const FameRows& entries, bool fromItsEnd) {
    // Also takes away the loading view, which shares _content with the button.
    showModeButton();
    for (const PlayerFameRankingEntry& entry : entries) {
        const auto row = std::make_shared<PlayerListItem>(entry);
        // The player's own row is added as the marked one, which is where the jump below goes
        // unless the page is to be seen from its end.
        _list->addItem(row, false, row->isOwn());
    }
    _list->setVisible(true);
    if (fromItsEnd) {
        _list->jumpToEnd();
    } else {
        _list->jumpToMarkedItem();
    }
}

void PlayerHighScoreTableScene::showModeButton() {
    _content->removeChildren();
    // The button lies in the column of the ranking that is not in use, so a press on that column
    // switches to it.
    menu::addButton(*_content, {.name = _fame ? "byTopRun" : "byFame",
                                .looks = "modeBtn",
                                .at = {_fame ? TOP_RUN_COLUMN : FAME_COLUMN, 18},
                                .touchArea = _fame ? std::optional(Rect{0, 0, 300, 65}) : std::nullopt,
                                .onClick = [this] {
                                    _fame = !_fame;
                                    loadDefaultPage();
                                }});
}

void PlayerHighScoreTableScene::showError() {
    clear();
    _failed = true;
    table::addErrorView(*_content, LIST_MIDDLE, "connectPlayers");
}

// Further pages

bool PlayerHighScoreTableScene::loadTop(const std::vector<NodePtr>& items) {
    // An empty list, or a loading row in front, counts as rank 1, and so nothing is loaded.
    const std::int32_t rank = firstRank(items).value_or(1);
    if (rank <= 1) {
        return false;
    }
    // Trimmed so that the page ends just before the first row and does not begin below rank 1. If
    // a page held 50 rows, a first rank of 31 would ask for 30 from rank 1, and one of 120 for 50
    // from rank 70.
    const std::int32_t count = std::min(PAGE_SIZE, rank - 1);
    loadPageAt(End::Top, rank - count, count);
    return true;
}

bool PlayerHighScoreTableScene::loadBottom(const std::vector<NodePtr>& items) {
    const std::optional<std::int32_t> rank = lastRank(items);
    // Unlike at the top, a missing rank needs its own check, since there is no rank to continue
    // from. The count below is not trimmed to the ranks that are left.
    if (!rank || *rank >= WebServiceManager::inst().totalFameEntries()) {
        return false;
    }
    loadPageAt(End::Bottom, *rank + 1, PAGE_SIZE);
    return true;
}

NodePtr PlayerHighScoreTableScene::getLoadingItem() {
    return std::make_shared<LoadingListItem>();
}

void PlayerHighScoreTableScene::loadPageAt(End end, std::int32_t offset, std::int32_t count) {
    request(offset, count, [this, end](const FameRows& entries) {
        // The rows are made from copies, as the building goes on after this callback has returned.
        _entriesToBuild.assign(entries.begin(), entries.end());
        buildSomeRows();
        _buildTimer = Platform::inst().scheduler.every(BUILD_TICK_MS, [this, end] { continuePage(end); });
    });
}

void PlayerHighScoreTableScene::buildSomeRows() {
    for (int i = 0; i < ROWS_PER_TICK && !_entriesToBuild.empty(); ++i) {
        _builtRows.push_back(std::make_shared<PlayerListItem>(_entriesToBuild.front()));
        _entriesToBuild.pop_front();
    }
}

void PlayerHighScoreTableScene::continuePage(End end) {
    // The rows are handed over on the tick after the last were made. With 8 entries, 3 are made on
    // the answer, 3 and 2 on the next two ticks, and the third tick passes them on. An empty
    // answer is passed on too, at the first tick.
    if (!_entriesToBuild.empty()) {
        buildSomeRows();
        return;
    }
    _buildTimer.cancel();
    // Leaves _builtRows empty for the next further page.
    const std::vector<NodePtr> rows = std::exchange(_builtRows, {});
    if (end == End::Top) {
        _list->addTopItems(rows);
    } else {
        _list->addBottomItems(rows);
    }
}

} // namespace brisvale
