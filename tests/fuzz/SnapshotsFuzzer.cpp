// The snapshots of offline play, with the queued transactions in them. The input, in the binary form of a value, serves
// as both the personal and the game-data snapshot.
#include "fuzz/FuzzedClient.h"
#include "fuzz/Fuzzer.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/OfflineHandler.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/transport/SFSConnector.h"

void brisvale::test::fuzz(std::string_view input) {
    const auto snapshot = Value::deserialize(input);
    if (!snapshot) {
        return;
    }
    FuzzedClient client({.forceOffline = true, .offlineModePossible = true});
    client.platform.storage.store("hw_snapshot").set("snapShot", *snapshot);
    client.platform.storage.store(fmt::format("hw_snapshot_{}", FuzzedClient::USER_ID)).set("snapShot", *snapshot);
    client.connect();
    require(client.connector.playerManager().GetMe() != nullptr, "no snapshot keeps the user from logging in");

    multiplayer::OfflineHandler& offline = *client.connector.transport().offlineHandler();
    offline.handleTransactions();
    client.connector.itemManager().buyCurrencyItem(/*itemId=*/1, /*amount=*/2, /*hard=*/false);
    client.connector.grantXp(100, "goal");
    require(offline.loadPersonel(/*withPlayer=*/true), "the snapshot that was saved since is sound");
}
