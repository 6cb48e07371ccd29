/*
 * A player's standing lives in the account, and `variablesOf` rebuilds what others see of it,
 * which goes out through `Rooms::shareVariables` when points or match results change. Energy is
 * pushed to its owner instead, and is refilled only when `addEnergy` runs, from the time that has
 * passed. A match is a numbered seat, copied to each player by `gameStarted`; `gameEnded` finds by
 * that number who belongs to it, and clears the seats.
 */
#include "standins/gameserver/Progress.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace brisvale::standins {

using namespace gameserver;

namespace {

constexpr int DAILY_BONUS = 100;

/// A list's last entry also holds for everything beyond it.
int entryFor(const std::vector<int>& list, std::size_t level) {
    // Needs a list with at least one entry, as the last index is `size() - 1`.
    return list[std::min(level, list.size() - 1)];
}

} // namespace

// Counts the thresholds reached, so the list must rise, and its first entry stands for level 0.
// With thresholds 0, 100 and 300, an account with 150 points has reached two and is at level 1.
std::size_t Progress::levelOf(const GameAccount& account) const {
    const auto reached = std::ranges::count_if(_zone.settingList("leveldistribution"),
                                               [&](int threshold) { return threshold <= account.points; });
    return reached > 0 ? static_cast<std::size_t>(reached - 1) : 0;
}

TypedObject Progress::variablesOf(const GameAccount& account) const {
    const std::vector<int> thresholds = _zone.settingList("leveldistribution");
    const std::size_t level = levelOf(account);
    const Tally& matches = account.matches;
    return {
        {"profile", account.profile},
        {"databaseId", account.databaseId},
        {"points", TypedObject{{"points", account.points},
                               {"level", static_cast<int>(level)},
                               {"lowcap", entryFor(thresholds, level)},
                               {"highcap", entryFor(thresholds, level + 1)}}},
        {"statistic", TypedObject{{"gameplays", matches.played},
                                  {"gameswon", matches.won},
                                  {"gameslost", matches.lost},
                                  {"gamesdraw", matches.drawn}}},
    };
}

void Progress::addPoints(Peer& peer, int points) {
    peer.account->points = wrappingAdd(peer.account->points, points);
    _rooms.shareVariables(peer, variablesOf(*peer.account));
}

void Progress::addEnergy(Peer& peer, int amount) {
    if (peer.user.guest) {
        return;
    }
    GameAccount& account = *peer.account;
    const std::int64_t now = _zone.scheduler.epochMs();
    const std::int64_t interval = std::max(_zone.setting("energyUpdateInterval"), 1);
    const std::int64_t cap = std::max(entryFor(_zone.settingList("energydistribution"), levelOf(account)), 0);
    // Only whole intervals count, and none if the clock went back. With an interval of 1000, a
    // quantity of 1, a cap of 10 and an energy of 4, 2500 ms give 2 steps and an energy of 6. The
    // refill time moves on by 2000, so the other 500 ms count towards the next step.
    const std::int64_t steps = std::clamp<std::int64_t>((now - account.lastRefill) / interval, 0, cap);
    const std::int64_t refilled = std::min(account.energy + steps * _zone.setting("energyUpdateQuantity"), cap);
    // Time spent at the cap is not saved up: the next interval starts now.
    account.lastRefill = refilled == cap ? now : account.lastRefill + steps * interval;
    account.energy = static_cast<int>(std::clamp<std::int64_t>(refilled + amount, 0, cap));
    peer.push(
        "energy",
        {{"value", account.energy}, {"limit", static_cast<int>(cap)}, {"update", account.lastRefill + interval - now}});
}

void Progress::gameStarted(Peer& peer, Params params, std::string_view roomName) {
    // Only the master's logic knows that a match has begun, and between whom.
    const Room* room = _rooms.findMadeBy(peer, roomName);
    if (room == nullptr) {
        log::debug("game server: user {} may not start a match in \"{}\"", peer.user.id, roomName);
        return;
    }
    ++_lastMatch;
    const MatchSeat seat{.number = _lastMatch, .room = room->name, .masterId = peer.user.id};
    // The set makes a player who is named twice pay once.
    for (const int id : std::set{params.getInt("player1"), params.getInt("player2")}) {
        // A bot's id may be anybody's, so only those in the room count.
        if (!room->holds(id)) {
            continue;
        }
        Peer& player = *_zone.findPeer(id);
        if (isPlaying(player)) {
            log::debug("game server: user {} plays a match already", id);
            continue;
        }
        player.match = seat;
        addEnergy(player, -_zone.setting("energyPerGame"));
    }
}

bool Progress::isPlaying(const Peer& peer) const {
    // One who has left the room of a match that nobody ended plays it no more.
    return peer.match.number != 0 && _rooms.findJoined(peer, peer.match.room) != nullptr;
}

bool Progress::mayEnd(const Peer& peer) const {
    const MatchSeat& seat = peer.match;
    if (seat.number == 0) {
        return false;
    }
    if (seat.masterId == peer.user.id) {
        return true;
    }
    // The logic has gone with a master that left, and the one who stays declares the end.
    const Peer* master = _zone.findPeer(seat.masterId);
    return master == nullptr || _rooms.findJoined(*master, seat.room) == nullptr;
}

void Progress::gameEnded(Peer& peer, Params params) {
    if (!mayEnd(peer)) {
        log::debug("game server: user {} may not end the match", peer.user.id);
        return;
    }
    // Kept apart, as the loop clears the seat of `peer` itself when it is one of the players.
    const int match = peer.match.number;
    const int winner = params.getInt("winner");
    for (const int id : {params.getInt("player1"), params.getInt("player2")}) {
        Peer* player = _zone.findPeer(id);
        // The number shuts out a player seated in another match, and one named twice counts once,
        // since the first turn clears the seat.
        if (player != nullptr && player->match.number == match) {
            player->match = {};
            // With players 7 and 9 and winner 7, player 7 gets 0 and player 9 gets 1. A winner of
            // -1 gives both 2.
            player->account->matches.add(winner == id ? 0 : winner == -1 ? 2 : 1);
            _rooms.shareVariables(*player, variablesOf(*player->account));
        }
    }
}

void Progress::dailyBonusStatus(Peer& peer) {
    const std::int64_t wait = timeToDailyBonus(*peer.account);
    peer.push("dailyBonusStatus",
              {{"active", wait == 0}, {"timeToNext", wait}, {"activeFriends", activeFriends(*peer.account)}});
}

// Only the energy is granted here. The soft currency is left to the caller, which gets the amount
// back.
int Progress::claimDailyBonus(Peer& peer) {
    GameAccount& account = *peer.account;
    if (timeToDailyBonus(account) > 0) {
        peer.push("claimDailyBonus", {{"success", false}, {"amount", 0}, {"energy", 0}});
        return 0;
    }
    account.lastDailyBonus = _zone.scheduler.epochMs();
    const TextArray friends = activeFriends(account);
    const int energy = wrappingMultiply(static_cast<int>(friends.size()), _zone.setting("bonusEnergyPerBuddy"));
    // Sent before `addEnergy`, so that the news of the claim goes out ahead of the new energy. The
    // energy named here can be more than the cap then lets in.
    peer.push("claimDailyBonus",
              {{"success", true}, {"amount", DAILY_BONUS}, {"energy", energy}, {"activeFriends", friends}});
    addEnergy(peer, energy);
    return DAILY_BONUS;
}

// A claim at 1000 with an interval of 500 leaves 300 to wait at 1200, and 0 from 1500 on.
std::int64_t Progress::timeToDailyBonus(const GameAccount& account) const {
    return std::max<std::int64_t>(
        account.lastDailyBonus + _zone.setting("dailyBonusInterval") - _zone.scheduler.epochMs(), 0);
}

TextArray Progress::activeFriends(const GameAccount& account) {
    TextArray names;
    std::ranges::copy_if(account.buddies, std::back_inserter(names),
                         [this](const std::string& name) { return _zone.findPeer(name) != nullptr; });
    return names;
}

} // namespace brisvale::standins
