#pragma once

#include "multiplayer/Connector.h"
#include "multiplayer/model/Events.h"
#include "multiplayer/model/GameManager.h"
#include "multiplayer/model/ItemManager.h"
#include "multiplayer/model/PlayerManager.h"
#include "multiplayer/transport/SFSConnector.h"
#include "multiplayer_support/Arena.h"
#include "multiplayer_support/TestHost.h"

namespace brisvale::test {

/// The user of that name and id at "fb". The server knows them as "fb#<name>".
SocialUser socialUser(const std::string& name);

struct ClientOptions {
    multiplayer::ConnectorSwitches switches;
    std::string device = "phone";
    /// Empty keeps the stores in memory.
    std::string dataHome;
    std::vector<std::string> userSettingKeys;
};

/// A device of its own in the arena: stores, a test host with its logic, and a real `Connector`.
class TestClient final {
public:
    explicit TestClient(Arena& arena, const ClientOptions& options = {});
    /// Also logs in.
    TestClient(Arena& arena, const std::string& name, const ClientOptions& options = {});

    /// Connects, as a guest when the name is empty, settles, and forgets the host's calls so far.
    void logIn(const std::string& name);

    std::string id() const { return players().myId(); }
    multiplayer::GameManager& game() const { return connector.gameManager(); }
    multiplayer::PlayerManager& players() const { return connector.playerManager(); }
    multiplayer::ItemManager& items() const { return connector.itemManager(); }
    multiplayer::SFSConnector& transport() const { return connector.transport(); }
    int owned(int itemId) const;
    bool traced(std::string_view text) const;

    /// Writes down these events of that source, for `takeEvents`.
    template <typename... Types>
    void record(EventDispatcher& source, Types... types) {
        ((_handles += source.on(types, [this, name = types.name](const auto&...) { _events.emplace_back(name); })),
         ...);
    }
    std::vector<std::string> takeEvents();

    Storage storage;
    Platform platform;
    TestHost host;
    TestLogic logic;
    multiplayer::Connector connector;

private:
    Arena& _arena;
    std::vector<std::string> _events;
    Handles _handles;
};

} // namespace brisvale::test
