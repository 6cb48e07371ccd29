#pragma once

#include "kit/social/ISocialConnector.h"
#include "multiplayer/model/Forward.h"
#include "multiplayer/portal/PostRoll.h"
#include "multiplayer/portal/TestUsers.h"

namespace brisvale::multiplayer {

class FriendsController;
class PortalContext;

/// The display root around the host's game view. It finds out which container the game runs in (a social network's
/// canvas, a games portal or an app), logs that container's user in to the game server, and fetches the friends.
class Main final : public Node {
public:
    /// Raised here by the facade, for the host's interface.
    static constexpr EventType<> UPDATE_OWN_PLAYER_CARD{"updateOwnPlayerCard"};
    static constexpr EventType<> RESULTSCREEN{"resultscreen"};
    static constexpr EventType<> CLOSE_POPUPS{"closePopups"};

    /// Checks the user at once, unless offline play is possible.
    Main(PortalContext& context, Connector& connector, GameView gameView);
    ~Main() override;

    /// The root and the trace log of `APIManager::inst()`, or null.
    static Main* inst();
    static TraceManager* traceManager();

    Connector& conn() const { return _conn; }
    /// Null in an app until `checkUser` has found a custom one.
    ISocialConnector* socialConnector() const { return _socialConnector; }
    /// Null until the first list of friends has arrived.
    FriendsController* friendsController() const;
    const std::optional<std::string>& zoneId() const { return _zoneId; }
    const std::vector<TestUser>& testUsers() const { return _testUsers; }
    /// The display has one quality, so the mode stays automatic.
    std::string_view qualityMode() const;
    void setQualityMode(std::string_view /*mode*/) {}

    // The user

    /// Logs in whomever the container knows.
    void checkUser();
    /// Connects as that user and fetches the friends. Anything but a record with an id means a guest.
    void setUser(const SocialUser& user);
    void getFriends();
    void setFriends(const Value::List& friends);
    /// With a record, connects as that user, without friends. Without one, starts the container's login.
    void login(const SocialUser& user = {});
    /// With `clear` it goes on as a guest, and without it disconnects.
    void logout(bool clear = true);
    /// Does nothing for a guest.
    void reconnect();

    // Lobbies and matches

    void changeServer(const std::string& lobby);
    void QuickStart();
    /// False unless the match state is idle.
    bool challengePlayer(const PlayerPtr& player);
    void removeChallenge(const PlayerPtr& player);
    void acceptChallenge(const PlayerPtr& player);

    // The container

    void changeLanguage(const std::string& language);
    void StartPostRoll(PostRoll::Callback callback = {});
    void postToWall(const std::string& message, const std::string& title, const std::string& picture = "");

protected:
    void onAddedToStage() override;

private:
    void checkPageUser();
    void checkAppUser();
    void askForUser();
    void connect();
    void expectFriends();
    void loadZone();
    void loadTestUsers();
    void onActivated();

    PortalContext& _context;
    Connector& _conn;
    HostingPage _page;
    PostRoll _postRoll;
    std::unique_ptr<ISocialConnector> _pageConnector;
    ISocialConnector* _socialConnector = nullptr;
    /// A null value for a guest.
    SocialUser _user;
    std::unique_ptr<FriendsController> _friends;
    std::optional<std::string> _zoneId;
    std::vector<TestUser> _testUsers;
    /// What the callbacks given to a social connector watch, since an app's connector outlives this object.
    std::shared_ptr<Main*> _self = std::make_shared<Main*>(this);
    Handle _pageCallback;
    Handle _zoneLoad;
    Handle _testUsersLoad;
    Handle _activation;
    Handle _deactivation;
};

} // namespace brisvale::multiplayer
