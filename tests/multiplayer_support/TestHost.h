#pragma once

#include "multiplayer/model/GameObject.h"
#include "multiplayer/model/IGame.h"
#include "multiplayer/model/IGameLogic.h"

#include <functional>

namespace brisvale::test {

/// A host game that writes down what the framework tells it.
class TestHost : public multiplayer::IGame {
public:
    /// The calls since the last time, as in "gameStarted Ann" or "gameEnded WIN 0".
    std::vector<std::string> takeCalls();

    void gameStarted(const multiplayer::PlayerPtr& opponent, bool training) override;
    void gameEnded(int result, int reason) override;
    void opponentSurrendered() override { note("opponentSurrendered"); }
    void opponentLeft() override { note("opponentLeft"); }
    void disconnect(const std::string& reason) override { note("disconnect " + reason); }
    void serverChanged() override { note("serverChanged"); }
    void gameStatusUpdate(const multiplayer::GameObject& status) override {
        note("status " + status.getString("text"));
    }
    void playAgainReceived() override { note("playAgainReceived"); }
    std::shared_ptr<multiplayer::BaseLevelDisplay> getLevelMC() override { return nullptr; }
    void mute(bool on) override { note(on ? "mute" : "unmute"); }
    std::string getVersionString() const override { return version; }
    void updateEnergy(const multiplayer::EnergyData& /*energy*/) override {}
    multiplayer::IEnergyAssets* energyAssets() override { return nullptr; }
    void gameSettingsReceived(multiplayer::ConfigManager& /*settings*/) override { note("gameSettingsReceived"); }
    void setQuickStartStatus(bool on) override { searching = on; }
    std::shared_ptr<Node> getEnergySymbolSmall() override { return nullptr; }
    std::shared_ptr<Node> getEnergySymbolBig() override { return nullptr; }
    multiplayer::ILevelUpPopup* levelUpPopup() override { return nullptr; }
    std::string deviceId() const override { return device; }
    void startHexwandlerGame(bool /*flag*/) override {}
    void trackFromAPI(const std::string& eventName, const Value& parameters) override {
        note(eventName + " " + parameters["item"].asText());
    }

    std::string version = "1.3.0";
    std::string device = "phone";
    bool searching = false;
    /// Runs inside each call, for a host that reacts at once.
    std::function<void(const std::string& call)> react;

private:
    void note(const std::string& call);

    std::vector<std::string> _calls;
};

/// The rules of a small game. Every command's "text" comes back to both players as a status, with the sender's id in
/// front. Who says "goal" wins, with reason 7; who surrenders or leaves, loses.
class TestLogic final : public multiplayer::IGameLogic {
public:
    static multiplayer::GameObject say(const std::string& text);

    void init(multiplayer::GameManager& manager) override;
    void playerJoined(const multiplayer::PlayerPtr& player) override { _players.push_back(player); }
    void playerLeft(const std::string& userId) override { defeat(userId); }
    void gameCommand(const std::string& senderId, const multiplayer::GameObject& command) override;
    void playerSurrendered(const std::string& userId) override { defeat(userId); }

    /// How many matches it has been the master of.
    int matches = 0;

private:
    void defeat(const std::string& userId);

    multiplayer::GameManager* _manager = nullptr;
    multiplayer::Players _players;
};

} // namespace brisvale::test
