/*
 * Keeps the last identity, database id and club as separate items of one store. The identity is
 * written before the service is asked and the full player after it has answered, so
 * offlinePlayer() can build a player from whatever came last. The "userId" item decides whether a
 * login exists at all.
 */
#include "account/login/CachedLogin.h"

#include "platform/storage/Storage.h"

namespace brisvale {

CachedLogin::CachedLogin(Storage& storage) : _store(storage.store("zb_bv_user")) {}

std::optional<Identity> CachedLogin::identity() const {
    if (!_store.has("userId")) {
        return std::nullopt;
    }
    return Identity{_store.get("userId").asText(), _store.get("origin").asText(), _store.get("name").asText()};
}

void CachedLogin::remember(const Identity& identity) {
    write(identity);
    _store.flush();
}

void CachedLogin::remember(const PlayerInfo& player) {
    // The player's id() is stored under "name", the item that offlinePlayer() passes back as the
    // first constructor argument.
    write({player.socialId, player.origin, player.id()});
    _store.set("dbId", player.dbId);
    _store.set("clubId", player.club);
    _store.flush();
}

PlayerInfo CachedLogin::offlinePlayer() {
    if (!_store.has("clubId")) {
        _store.set("clubId", 0);
    }
    if (!_store.has("dbId")) {
        _store.set("dbId", -1);
    }
    _store.flush();

    PlayerInfo player(_store.get("name").asText(), _store.get("clubId").asInt());
    player.dbId = _store.get("dbId").asInt();
    player.origin = _store.get("origin").asText();
    player.socialId = _store.get("userId").asText();
    return player;
}

void CachedLogin::forget() {
    _store.clear();
    _store.flush();
}

void CachedLogin::write(const Identity& identity) {
    _store.set("userId", identity.socialId);
    _store.set("origin", identity.origin);
    _store.set("name", identity.name);
}

} // namespace brisvale
