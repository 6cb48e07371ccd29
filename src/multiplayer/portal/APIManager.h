#pragma once

#include "multiplayer/ScreenIds.h"
#include "multiplayer/portal/Main.h"
#include "multiplayer/portal/PortalContext.h"

namespace brisvale::multiplayer {

/// The one object that a host game builds to run the multiplayer framework in a web portal or an app. It owns the
/// `Connector` and the GUI root `Main`. The context, the host and its logic must outlive it, and it must not be
/// destroyed from inside a call that the framework makes.
class APIManager final : public EventDispatcher, public ScreenIds {
public:
    /// A user of the social network has arrived.
    static constexpr EventType<> EVENT_FB_LOGIN{"fbLogin"};
    static constexpr EventType<> VISIBLE_AREA_CHANGED{"visibleAreaChanged"};

    static constexpr std::string_view QUALITY_LOW = "qualitylow";
    static constexpr std::string_view QUALITY_HIGH = "qualityhigh";
    static constexpr std::string_view QUALITY_AUTO = "qualityauto";

    /// Shows the game view in the container. A context has one facade: a second one only leaves a line in the first
    /// one's trace log, and throws an `Error` when it is used.
    APIManager(PortalContext& context, Node& container, GameView gameView, IGame& game, IGameLogic* logic = nullptr,
               const std::vector<std::string>& extraSettingKeys = {},
               const std::vector<std::string>& userSettingKeys = {});
    ~APIManager() override;

    /// The facade of the newest context, or null.
    static APIManager* inst();

    Connector& connector() const;
    Main& guiRoot() const;
    const GameView& gameViewInst() const { return _gameView; }
    IGame& gameInst() const { return connector().gameInst(); }
    GameManager& gameManager() const { return connector().gameManager(); }
    ItemManager& itemManager() const { return connector().itemManager(); }
    CashItemManager& cashItemManager() const { return connector().cashItemManager(); }
    /// The social connector's name; empty while there is none.
    std::string socialContainer() const;

    // The user

    /// A host that can play offline calls this once it is ready. For any other, the user is checked at construction.
    void GameReadyforLogin() { guiRoot().checkUser(); }
    void login(const SocialUser& user = {}) { guiRoot().login(user); }
    void logout(bool clear = true) { guiRoot().logout(clear); }
    void reconnect() { guiRoot().reconnect(); }
    PlayerPtr getMe() const;
    void saveUserSetting(const std::string& key, const std::string& value);
    void grantXP(int amount, const std::string& reason) { connector().grantXp(amount, reason); }
    /// Adds the energy that the game settings name.
    void resultBonus(int softCurrency, int hardCurrency, int points);

    // Matches

    /// Starts looking for an opponent, or stops it.
    void quickStart();
    PlayerPtr getOpponent() const;
    void sendGameCommand(const GameObject& command);
    void surrender();
    /// Leaves a match of either kind, and runs the post-roll.
    void leaveGame();
    void startSinglePlayer(PlayerPtr bot, bool inServerRoom = false);
    void leaveSinglePlayer();
    bool singlePlayerMode() const { return _singlePlayerMode; }

    // The container

    void postToWall(const std::string& message, const std::string& title, const std::string& picture = "");
    void startPostroll(PostRoll::Callback callback = {}) { guiRoot().StartPostRoll(std::move(callback)); }

    // The host's interface

    void triggerResultScreenEvents() { guiRoot().dispatch(Main::RESULTSCREEN); }
    void closeAllPopUps() { guiRoot().dispatch(Main::CLOSE_POPUPS); }
    /// One of the `ScreenIds`, kept for the host.
    int actualScreen() const { return _actualScreen; }
    void setActualScreen(int screen) { _actualScreen = screen; }
    const std::optional<Rect>& visibleRect() const { return _visibleRect; }
    void setVisibleRect(const Rect& rect);
    std::string_view qualityMode() const { return guiRoot().qualityMode(); }
    void setQualityMode(std::string_view mode) { guiRoot().setQualityMode(mode); }
    void trace(std::string message, int level = 1);

private:
    void afterMatch();

    PortalContext& _context;
    GameView _gameView;
    std::unique_ptr<Connector> _connector;
    std::shared_ptr<Main> _guiRoot;
    int _actualScreen = MAINSCREEN;
    bool _singlePlayerMode = false;
    std::optional<Rect> _visibleRect;
};

} // namespace brisvale::multiplayer
