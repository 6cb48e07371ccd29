/*
 * Turns a server user into a player in two steps: first the identity, then the variables.
 * `parseUserVars` can also be applied to an existing player, where a missing group leaves the
 * earlier values alone. The player's own playing state and game variables are not taken from the
 * server's user.
 */
#include "multiplayer/model/DataTools.h"

#include "multiplayer/model/Player.h"
#include "platform/core/Log.h"
#include "platform/gameserver/Entities.h"

namespace brisvale::multiplayer {
namespace {

void readProfile(Player& player, const gameserver::TypedObject& profile) {
    // Only the display name is guarded by its own check. The other profile fields are written
    // whenever the group is there.
    if (profile.has("displayname")) {
        player.setDisplayName(profile.getText("displayname"));
    }
    player.setAvatarUrl(profile.getText("avatar"));
    player.setProfileURL(profile.getText("link"));
    player.setLanguage(profile.getText("lang"));
    player.setSocialId(profile.getText("socialid"));
    player.setSocialOrigin(profile.getText("socialorigin"));
    player.setCurrency(profile.getText("currency"));
}

} // namespace

PlayerPtr DataTools::SFSUserToPlayer(const gameserver::User& user) {
    // The numeric id becomes text, so user 42 is the player with id "42".
    return std::make_shared<Player>(std::to_string(user.id), user.name, user.me, user.guest, user.admin);
}

void DataTools::parseUserVars(Player& player, const gameserver::User& user) {
    const gameserver::TypedObject& variables = user.variables;
    if (!player.me()) {
        if (variables.has("playing")) {
            player.setIsPlaying(variables.getBool("playing"));
        } else {
            log::debug("no uservars playing found");
        }
    }
    if (const auto profile = variables.findObject("profile")) {
        readProfile(player, *profile);
    }
    // Not guarded like the groups: when the variable is missing, this text replaces even an id
    // that an earlier call had set.
    player.setDatabaseId(variables.has("databaseId") ? std::to_string(variables.getInt("databaseId")) : "not set");
    if (const auto statistic = variables.findObject("statistic")) {
        player.setGamesPlayed(statistic->getInt("gameplays"));
        player.setGamesWon(statistic->getInt("gameswon"));
        player.setGamesLost(statistic->getInt("gameslost"));
        player.setGamesDraw(statistic->getInt("gamesdraw"));
    }
    if (const auto points = variables.findObject("points")) {
        player.setScore(points->getInt("points"));
        player.setLevel(points->getInt("level"));
        // Despite their names, these take the caps, not level numbers. Level 3 with lowcap 100 and
        // highcap 250 gives a last level of 100 and a next level of 250.
        player.setLastLevel(points->getInt("lowcap"));
        player.setNextLevel(points->getInt("highcap"));
    }
    // `values` is not const like the other groups because it is moved into the `GameObject`.
    if (auto values = variables.findObject("gameVariables"); values && !player.me()) {
        player.setGameVariables(GameObject(std::move(values)));
    }
}

PlayerPtr DataTools::playerOf(const gameserver::User& user) {
    PlayerPtr player = SFSUserToPlayer(user);
    parseUserVars(*player, user);
    return player;
}

} // namespace brisvale::multiplayer
