#pragma once

#include "standins/gameserver/Zone.h"

// The extension's rules for items and balances. Every change is pushed to the player as the new total.
namespace brisvale::standins::shop {

/// The results of a purchase.
inline constexpr int BOUGHT = 1;
inline constexpr int NO_SUCH_ITEM = 2;
inline constexpr int BAD_AMOUNT = 3;
inline constexpr int TOO_DEAR = 4;

void pushHoldings(Peer& peer);
void buy(Peer& peer, const gameserver::TypedArray& catalogue, const gameserver::TypedObject& params);
void grant(Peer& peer, int amount, bool hard);
/// Replaces the balances, items and settings by those that the client played with.
void takeUpload(Peer& peer, const gameserver::TypedObject& params);

} // namespace brisvale::standins::shop
