/*
 * Handles the game's own commands for a logged-in peer. handle tries the two match commands first,
 * then the transactions, and last the plain requests in answer; the first that knows the command
 * takes it. transaction changes nothing itself but returns a function, which applyOnce runs unless
 * its id has been applied before. Replies go back through peer.push.
 */
#include "standins/gameserver/Extension.h"

#include "platform/core/Log.h"
#include "standins/gameserver/Leagues.h"
#include "standins/gameserver/Shop.h"

namespace brisvale::standins {

using namespace gameserver;

namespace {

// Serves both the zone's settings and an account's own. A requested key that has no setting is
// left out of the answer, not sent empty.
template <typename Settings>
TypedObject requested(const Settings& settings, const TypedObject& params) {
    TypedObject found;
    for (const std::string& key : params.getTexts("requestedSettings")) {
        if (const auto setting = settings.find(key); setting != settings.end()) {
            found.put(key, setting->second);
        }
    }
    return found;
}

} // namespace

void Extension::handle(Peer& peer, const TypedObject& fields) {
    const std::string& command = fields.getText("command");
    const TypedObject& params = fields.getObject("params");
    if (command == "gameStarted") {
        _progress.gameStarted(peer, params, fields.getText("room"));
    } else if (command == "gameEnded") {
        _progress.gameEnded(peer, params);
    } else if (const auto apply = transaction(peer, command, params)) {
        // apply is empty, and so counts as false, for a command that is no transaction.
        applyOnce(peer, params, apply);
    } else if (!answer(peer, command, params)) {
        log::debug("game server: user {} sent an unknown command", peer.user.id);
    }
}

bool Extension::answer(Peer& peer, const std::string& command, Params params) {
    GameAccount& account = *peer.account;
    const std::string& league = params.getText("liga");
    if (command == "ping") {
        peer.push("pong");
    } else if (command == "roomextension") {
        peer.push(command, {{"extension.id", "brisvale"}, {"extension.class", "GameRoom"}});
    } else if (command == "getGameSettings") {
        sendGameSettings(peer, params);
    } else if (command == "getUserSettings") {
        peer.push(command, requested(account.settings, params));
    } else if (command == "getShopItems") {
        peer.push(command, {{"shopItems", _zone.data.shopItems}});
    } else if (command == "getCashItems") {
        // Nothing is sold for real money here.
        peer.push(command, {{"cashItems", TypedArray()}});
    } else if (command == "paymentwall") {
        peer.push(command, {{"url", _zone.data.settings["paymentRedirectUrl"]}, {"width", 640}, {"height", 480}});
    } else if (command == "dailyBonusStatus") {
        _progress.dailyBonusStatus(peer);
    } else if (command == "getUserData") {
        sendUserData(peer, params);
    } else if (command == "getRankingTable") {
        peer.push(command,
                  leagues::rankingTable(_zone.accounts, league, params.getInt("pageSize"), params.getInt("start")));
    } else if (command == "getLigaStatistic") {
        peer.push(command, leagues::statistics(account, league));
    } else if (command == "setRanking") {
        account.leagues[league].ranking = params.getInt("ranking");
    } else if (command == "setLigaResult") {
        account.leagues[league].tally.add(params.getInt("result"));
    } else if (command == "accountTransfer") {
        transferAccount(peer, params);
    } else if (command == "registerPushDevice" || command == "sendPushNotification") {
        log::info("game server: {} for user {}; nothing leaves this machine", command, peer.user.id);
    } else {
        return false;
    }
    return true;
}

void Extension::applyOnce(Peer& peer, Params params, const std::function<void()>& apply) {
    GameAccount& account = *peer.account;
    const std::string& id = params.getText("transactionId");
    // One without an id cannot be told from another, and counts each time.
    if (!id.empty() && !account.appliedTransactions.add(id)) {
        log::debug("game server: user {} sent transaction {} again", peer.user.id, id);
    } else {
        apply();
        // Left alone on a repeat: an old id sent again must not replace a newer one, as
        // sendGameSettings reports this to the client.
        account.lastTransactionId = id;
    }
    // Sent after the change, so a confirmed id stands for a change that has been made.
    peer.push("transactionId", {{"id", id}});
}

// The functions hold the arguments of handle by reference, so they must run before handle returns
// and must not be stored.
std::function<void()> Extension::transaction(Peer& peer, const std::string& command, Params params) {
    if (command == "saveUserSettings") {
        return [&] {
            peer.account->settings[params.getText("key")] = params.getText("value");
            peer.push(command, {{"success", true}});
        };
    }
    if (command == "buyShopItem") {
        return [&] { shop::buy(peer, _zone.data.shopItems, params); };
    }
    if (command == "grantCurrency") {
        return [&] { shop::grant(peer, params.getInt("amount"), params.getBool("hard")); };
    }
    if (command == "grantXp") {
        return [&] { _progress.addPoints(peer, params.getInt("amount")); };
    }
    // The four parts share one id, so a result that is sent again under it adds none of them
    // twice.
    if (command == "resultBonus") {
        return [&] {
            shop::grant(peer, params.getInt("softCurrency"), /*hard=*/false);
            shop::grant(peer, params.getInt("hardCurrency"), /*hard=*/true);
            _progress.addPoints(peer, params.getInt("points"));
            _progress.addEnergy(peer, params.getInt("energy"));
        };
    }
    // The claim is made inside the function, so a repeated id does not reach claimDailyBonus.
    if (command == "claimDailyBonus") {
        return [&] { shop::grant(peer, _progress.claimDailyBonus(peer), /*hard=*/false); };
    }
    if (command == "uploadClientData") {
        return [&] { shop::takeUpload(peer, params); };
    }
    return {};
}

void Extension::sendGameSettings(Peer& peer, Params params) {
    peer.push("getGameSettings", requested(_zone.data.settings, params));
    // The holdings, the energy and the last transaction id go out with this peer's first request
    // for settings; later requests bring settings alone.
    if (!peer.stateSent) {
        // The transaction id comes last: it makes the client decide what to do with the rest.
        peer.stateSent = true;
        shop::pushHoldings(peer);
        _progress.addEnergy(peer, 0);
        peer.push("transactionId", {{"id", peer.account->lastTransactionId}});
    }
}

void Extension::sendUserData(Peer& peer, Params params) {
    TypedArray entries;
    const TextArray& ids = params.getTexts("socialIds");
    // A set, so that each account needs one lookup and an id asked for twice yields no second
    // entry.
    const std::set<std::string> wanted(ids.begin(), ids.end());
    // A guest's account is missing here unless transferAccount has given it a name.
    for (const auto& [name, account] : _zone.accounts) {
        if (wanted.contains(account->profile.getText("socialid"))) {
            TypedObject& entry = entries.emplace_back(_progress.variablesOf(*account));
            // Milliseconds become whole seconds, so that the time fits an int: 1,500,999 becomes
            // 1500.
            entry.put("status", TypedObject{{"active", _zone.findPeer(name) != nullptr},
                                            {"lastlogin", static_cast<int>(account->lastLogin / 1000)}});
        }
    }
    peer.push("getUserData", {{"userData", std::move(entries)}});
}

void Extension::transferAccount(Peer& peer, Params params) {
    const std::string& id = params.getText("socialid");
    // Built as logIn builds it, so the next login with this origin and id finds the account.
    const std::string name = params.getText("socialorigin") + "#" + id;
    const bool possible = !id.empty() && !_zone.accounts.contains(name);
    if (possible) {
        // Entries are matched by the account they point to, not by name. The peer's own shared
        // pointer keeps the account alive between the erase and the new entry. A guest has no
        // entry to erase, and gains one that outlasts the connection.
        std::erase_if(_zone.accounts, [&](const auto& entry) { return entry.second == peer.account; });
        _zone.accounts[name] = peer.account;
    }
    peer.push("accountTransfer", {{"result", possible}});
}

} // namespace brisvale::standins
