#pragma once

#include "account/ClubNameEntry.h"
#include "kit/list/ListContainer.h"

#include <cstdint>
#include <deque>
#include <set>

namespace brisvale {

/// The list of clubs that every club selection window shows in its turn. It is filled once, a row at a time, so that
/// no frame has to make them all.
class ClubSelectionList final {
public:
    ClubSelectionList();

    /// The first call starts the filling. A later one only replaces the clubs that are still to come, leaving out those
    /// that have a row already.
    void setClubs(const std::vector<ClubNameEntry>& clubs);
    const std::shared_ptr<ListContainer>& list() const { return _list; }

private:
    void addNextRow();

    std::shared_ptr<ListContainer> _list;
    std::deque<ClubNameEntry> _clubsToAdd;
    std::set<std::int32_t> _shownIds;
    bool _started = false;
    Handle _fillTimer;
};

} // namespace brisvale
