#pragma once

#include "account/AccountEvents.h"
#include "account/ClubEvents.h"
#include "account/ClubRankingEntry.h"
#include "account/LoginEventHub.h"
#include "account/PlayerFameRankingEntry.h"
#include "account/PlayerInfo.h"

#include <memory>
#include <optional>
#include <string_view>

namespace brisvale {

class Platform;
class PushService;
class SocialSdk;

/// The game's one client of the ranking service, and the owner of the login state. It is a facade: the work is done by
/// `ClubRankings`, `FamePages`, `LoginChain` and `CustomSocialConnector`.
///
/// Once made, it reads "login_config.xml" and loads the clubs; a tick throws the `Error` if that file is missing or
/// damaged. When it also has a stage it restores the last login,
/// which always ends in `LOGIN_STATUS_CHANGED`, with or without a network.
class WebServiceManager final : public AccountEvents, public Current<WebServiceManager> {
public:
    using FameCallback = std::function<void(const FameRows&)>;
    /// As an offset: the page around the player, or the service's default page while nobody is logged in.
    static constexpr std::int32_t AROUND_PLAYER = -1;
    static constexpr std::int32_t PAGE_SIZE = 25;
    /// The shipped file that names the services.
    static constexpr std::string_view CONFIGURATION = "login_config.xml";

    WebServiceManager(Platform& platform, LoginEventHub& hub, SocialSdk& social, PushService& push);
    ~WebServiceManager();

    /// These two need no manager.
    static EventDispatcher& eventHub() { return LoginEventHub::inst(); }
    /// "mobile", or inside a web page the container that the page names, if any.
    static std::optional<std::string> socialContainer();

    /// The classic stage, which must outlive the manager. The first one stays.
    void registerStage(EventDispatcher& stage);
    const std::string& loginUrl() const;

    // For the application to connect

    /// The sorted club list has arrived, or another one has replaced it, for the club selection.
    Signal<const std::vector<ClubNameEntry>&> clubListLoaded;
    /// The player scored for their club in the last season: the achievement "winSeason".
    Signal<> seasonCompleted;
    /// An account link was refused with that error code, for the link error popup.
    Signal<std::int32_t> linkRefused;
    /// With `loginUnderWay()`, as it changes.
    Signal<bool> loginUnderWayChanged;

    // Clubs

    const std::vector<ClubNameEntry>& clubNameList() const;
    /// With and without "Fans of"; for an unknown id, the text that no team is chosen.
    std::string getClubName(std::int32_t clubId) const;
    std::string getClubRawName(std::int32_t clubId) const;
    /// Tables and season names are none until their first answer.
    const std::optional<ClubTable>& ranking() const;
    const std::optional<ClubTable>& rankingLastSeason() const;
    const std::optional<std::string>& seasonName(bool current) const;
    /// From a failed list, table or result request until `reloadTables`.
    bool rankingLoadError() const;

    void reloadTables();
    void selectClub(std::int32_t clubId);
    /// Credits a run of `distance` metres to the player's club, if that stands in the table. `ranking` changes at once.
    void addScore(std::int32_t points, std::int32_t distance);

    // Player rankings. `offset` is the first rank wanted. Each of the two keeps only its latest callback, which
    // receives every answer of its kind for as long as the handle lives.

    Handle getPlayerFame(FameCallback callback, bool currentSeason = true, std::int32_t offset = AROUND_PLAYER,
                         std::int32_t count = PAGE_SIZE);
    Handle getPlayerBestFame(FameCallback callback, bool currentSeason = true, std::int32_t offset = AROUND_PLAYER,
                             std::int32_t count = PAGE_SIZE);
    /// Drops the answers that are still on their way.
    void cancelFamePages();
    Signal<> famePageFailed;
    /// As the last page of either kind reported it.
    std::int32_t totalFameEntries() const;

    // Login

    bool logedIn() const;
    /// A login or link that the player asked for has no outcome yet, from the press (the social network's dialog and
    /// the partner's check included). The forms take no other meanwhile.
    bool loginUnderWay() const;
    const PlayerInfo& playerInfo() const;

    void loginbyDeviceId(const std::string& name);
    void faceBookLogin();
    /// Asks for the partner's login form.
    void triggerQuorvikLogin();
    /// Logs in with a partner account; with `useFacebook`, `login` is a social id.
    void loginAndroid(const std::string& login, const std::string& password, bool useFacebook = false);
    void linkAccountQuorvik(const std::string& login, const std::string& password);
    void linkAccountFB();
    void logout();

    // Sharing. Each callback replaces the one before, and is kept as long as its handle.

    Handle share(const std::string& message, const std::string& title, std::function<void()> postSuccess);
    /// For a share dialog that ends without a post.
    Handle setPostSFail(std::function<void()> postSFail);

private:
    struct Parts;

    void start(const std::string& configuration);

    std::unique_ptr<Parts> _parts;
    Handles _handles;
};

} // namespace brisvale
