#pragma once

#include "standins/gameserver/GameAccount.h"

// The extension's replies about leagues.
namespace brisvale::standins::leagues {

/// One page of a league's players, best first, from the row `start`, counted from 0. An empty name means all leagues.
gameserver::TypedObject rankingTable(const GameAccounts& accounts, const std::string& league, int pageSize, int start);
gameserver::TypedObject statistics(const GameAccount& account, const std::string& currentLeague);

} // namespace brisvale::standins::leagues
