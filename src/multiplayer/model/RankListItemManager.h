#pragma once

#include "multiplayer/model/Forward.h"

#include <map>
#include <string>

namespace brisvale::multiplayer {

/// One row of a league's rank list.
struct RankListItem {
    int position = 0;
    int userId = 0;
    std::string displayName;
    int ranking = 0;
    std::string avatarUrl;
    std::string liga;
    std::string socialId;
    std::string socialOrigin;
};

/// The page of a rank list that came last, and the full length of each list seen so far.
class RankListItemManager final {
public:
    explicit RankListItemManager(ServerInterface& transport) : _transport(transport) {}

    const std::vector<RankListItem>& getActSelectedRankList() const { return _page; }
    void setActSelectedRankList(std::vector<RankListItem> page, int fullLength);
    /// An empty league asks for the list of all leagues.
    void requestActRankList(const std::string& league, int pageSize, int start);
    void requestActRanking(const std::string& league);
    void setActRanking(int position) { _ranking = position; }
    int getActRanking() const { return _ranking; }
    /// By league, or "total" for the list of all.
    int getTotalRankLength(const std::string& key = "total") const;

private:
    ServerInterface& _transport;
    std::vector<RankListItem> _page;
    int _ranking = 0;
    std::map<std::string, int> _lengths;
    bool _wholeListRequested = false;
};

} // namespace brisvale::multiplayer
