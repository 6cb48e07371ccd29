#pragma once

#include "account/ClubEvents.h"
#include "account/ClubRankingEntry.h"
#include "kit/list/ListContainer.h"

namespace brisvale {

class ListItem;

/// A table of the clubs' fame, with the player's club marked and in view. While it is on the stage it follows the
/// ranking service: it shows rows, a loading indicator or the error view, and lets the club climb when a run's fame has
/// been counted.
class ClubTableBase : public Node {
public:
    /// An answer that makes no sense is dropped without a notice, so the table gives up by itself after this long.
    static constexpr double PATIENCE_MS = 12'000;

    /// In the order of their places.
    const std::vector<std::shared_ptr<ListItem>>& rows() const { return _rows; }
    const ListContainer& list() const { return *_list; }

protected:
    ClubTableBase(int listWidth, int listHeight);

    /// None until it has been loaded.
    virtual const std::optional<ClubTable>& shownTable() const = 0;
    /// Adds what goes with the rows, and not with the other two views.
    virtual void drawBesideRows(Node& /*content*/) {}

    void fillTable();
    void hideList() { _list->setVisible(false); }

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void fillRows(const ClubTable& clubs);
    void clearContent();
    void showLoading();
    void showError();
    Point listMiddle() const;
    void addScore(const ClubAddScoreEvent& score);

    NodePtr _content;
    std::shared_ptr<ListContainer> _list;
    std::vector<std::shared_ptr<ListItem>> _rows;
    Handles _notices;
    Handles _whileLoading;
};

} // namespace brisvale
