#pragma once

#include "multiplayer/model/IGame.h"
#include "platform/core/Current.h"
#include "platform/display/Node.h"

namespace brisvale {

class BasicScreen;
class EnergyAssets;
class TrackingManager;

/// The screen host: it holds the current screen and moves between screens. Popups add themselves to it, above the
/// screen, and go with the next change. Each login makes a new one.
///
/// It is also the game that the multiplayer framework would serve, though nothing starts that.
class GameContainer final : public Node, public multiplayer::IGame, public Current<GameContainer> {
public:
    /// Before the first screen, and while an advert holds the result back.
    static constexpr int NO_SCREEN = -1;
    static constexpr int GAME_MAINSCREEN = 0;
    static constexpr int GAME_RUNNING = 1;
    static constexpr int GAME_RESULTSCREEN = 2;
    static constexpr int GAME_DISCONNECT = 3;
    static constexpr int GAME_HELPSCREEN = 4;
    static constexpr int GAME_TUTORIAL = 5;
    static constexpr int GAME_CREDITSSCREEN = 6;
    static constexpr int GAME_RANKING = 7;

    /// The least time between two interstitials, in milliseconds.
    static constexpr double INTERSTITIAL_INTERVAL = 180'000;
    /// What the credits show.
    static constexpr std::string_view VERSION = "1.2.0";
    static constexpr EventType<> ENERGY_UPDATED{"energyUpdated"};

    GameContainer();
    ~GameContainer() override;

    /// A request for the current state does nothing; an unknown state opens the main screen.
    void gotoScreen(int state, bool allowInterstitial = true);
    void gotoMainMenu() { gotoScreen(GAME_MAINSCREEN); }
    int state() const { return _state; }
    /// Null in the state `NO_SCREEN`.
    BasicScreen* currentScreen() const { return _screen.get(); }

    static TrackingManager& trackManager();
    bool spectatorMode() const { return _spectatorMode; }
    void setSpectatorMode(bool spectator) { _spectatorMode = spectator; }
    /// What `updateEnergy` brought last. Values, as the framework that sent them may go before the container.
    struct Energy {
        int currentEnergy = 0;
        int energyCap = 0;
        int timeToNext = 0;
    };
    const std::optional<Energy>& energy() const { return _energy; }
    void pointsGranted(int /*points*/, const std::string& /*reason*/) {}

    // IGame

    void gameStarted(const multiplayer::PlayerPtr& opponent, bool training = false) override;
    void gameEnded(int result, int reason = 0) override;
    void opponentSurrendered() override;
    void opponentLeft() override;
    void disconnect(const std::string& reason) override;
    void serverChanged() override;
    void gameStatusUpdate(const multiplayer::GameObject& status) override;
    void playAgainReceived() override;
    std::shared_ptr<multiplayer::BaseLevelDisplay> getLevelMC() override { return nullptr; }
    void mute(bool on) override;
    std::string getVersionString() const override { return "unversioned"; }
    void updateEnergy(const multiplayer::EnergyData& energy) override;
    multiplayer::IEnergyAssets* energyAssets() override;
    /// Nothing here uses the framework's settings.
    void gameSettingsReceived(multiplayer::ConfigManager& /*settings*/) override {}
    void setQuickStartStatus(bool /*searching*/) override {}
    NodePtr getEnergySymbolSmall() override;
    NodePtr getEnergySymbolBig() override;
    multiplayer::ILevelUpPopup* levelUpPopup() override { return nullptr; }
    std::string deviceId() const override { return {}; }
    void startHexwandlerGame(bool /*flag*/ = false) override {}
    void trackFromAPI(const std::string& /*eventName*/, const Value& /*parameters*/ = {}) override {}

private:
    void onAddedToStage() override;

    void show(std::shared_ptr<BasicScreen> screen);
    void showMainScreen();
    void showRun();
    void showResult(bool allowInterstitial);
    bool showInterstitial();

    std::shared_ptr<BasicScreen> _screen;
    std::unique_ptr<EnergyAssets> _energyAssets;
    std::optional<Energy> _energy;
    std::optional<std::int64_t> _lastInterstitialMs;
    int _state = NO_SCREEN;
    int _gameResult = 0;
    bool _firstVisit = true;
    bool _spectatorMode = false;
    bool _challenged = false;
    bool _singlePlayer = false;
    bool _opponentLeft = false;
    Handle _interstitial;
};

} // namespace brisvale
