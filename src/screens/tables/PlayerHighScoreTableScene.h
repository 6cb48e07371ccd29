#pragma once

#include "account/PlayerFameRankingEntry.h"
#include "kit/list/ListContainer.h"

#include <deque>

namespace brisvale {

/// The ranking of the players, by season fame or by best run. It starts on the page around the player, loads more when
/// it is pulled past either end, and has buttons that jump to the first place, the player and the last place.
class PlayerHighScoreTableScene final : public Node, public IListReloadHandler {
public:
    /// The one table, which outlives the screens.
    static std::shared_ptr<PlayerHighScoreTableScene> inst();

    PlayerHighScoreTableScene();

    bool actualSeason() const { return _actualSeason; }
    void setActualSeason(bool current);
    const ListContainer& list() const { return *_list; }

    void gotoFirst();
    void gotoMe();
    void gotoLast();

    void setListInstance(std::shared_ptr<ListContainer> /*list*/) override {}
    bool loadTop(const std::vector<NodePtr>& items) override;
    bool loadBottom(const std::vector<NodePtr>& items) override;
    NodePtr getLoadingItem() override;

private:
    enum class End { Top, Bottom };

    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void addNavigation();

    /// Empties the table, and drops whatever was on its way to it.
    void clear();
    void request(std::int32_t offset, std::int32_t count, std::function<void(const FameRows&)> onAnswer);
    void loadDefaultPage();
    void loadFullPage(std::int32_t offset, bool fromItsEnd = false);
    void showFullPage(const FameRows& entries, bool fromItsEnd);
    void showModeButton();
    void showError();

    void loadPageAt(End end, std::int32_t offset, std::int32_t count);
    void buildSomeRows();
    void continuePage(End end);

    /// By season fame, or else by best run.
    bool _fame = true;
    bool _actualSeason = true;
    bool _failed = false;
    NodePtr _content;
    NodePtr _fameHeader;
    NodePtr _topRunHeader;
    NodePtr _meButton;
    std::shared_ptr<ListContainer> _list;

    /// A further page is built a few rows at a time, so that the list keeps gliding.
    std::deque<PlayerFameRankingEntry> _entriesToBuild;
    std::vector<NodePtr> _builtRows;
    Handle _buildTimer;
    Handle _request;
    Handles _notices;
};

} // namespace brisvale
