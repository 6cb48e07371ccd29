#pragma once

#include "account/PlayerInfo.h"
#include "account/login/Identity.h"

#include <optional>

namespace brisvale {

class Storage;
class Store;

/// The last login, kept between starts. It restores the player at the next start, and stands in for the ranking
/// service when that does not answer.
class CachedLogin final {
public:
    explicit CachedLogin(Storage& storage);

    std::optional<Identity> identity() const;

    /// Before the service is asked. Database id and club stay those of the last answer.
    void remember(const Identity& identity);
    /// What the service answered.
    void remember(const PlayerInfo& player);
    /// The player to go on with offline. What no answer ever told is settled as "no club" and database id -1.
    PlayerInfo offlinePlayer();
    void forget();

private:
    void write(const Identity& identity);

    Store& _store;
};

} // namespace brisvale
