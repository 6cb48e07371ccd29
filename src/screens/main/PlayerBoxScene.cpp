/*
 * Shows the player's name, club and rating with links for choosing a club and for logging in,
 * logging out or linking an account. The constructor creates every part once; after that, notices
 * from the account service and the stage lead to update(), which reads the service afresh and only
 * changes texts, positions and visibility. A ranking load error hides the whole box until the club
 * lists have been reloaded.
 */
#include "screens/main/PlayerBoxScene.h"

#include "account/WebServiceManager.h"
#include "platform/display/Display.h"
#include "screens/MenuStyle.h"
#include "screens/buttons/BtnOpenClubSelection.h"
#include "screens/main/RatingBox.h"
#include "screens/popups/LinkAccountPopup.h"

namespace brisvale {
namespace {

// The club line moves up 40 units when the "fan of" line above it is hidden.
constexpr double CLUB_LINE_HIGH = 124;
constexpr double CLUB_LINE_LOW = 164;
/// The links lie on two plates that are part of the background.
constexpr Point UPPER_PLATE{15, 450};
constexpr Point LOWER_PLATE{15, 590};
constexpr Rect UPPER_LABEL{36, 24, 378, 84};
constexpr Rect LOWER_LABEL{36, 14, 378, 84};
constexpr Rect LABEL_BESIDE_ICON{106, 14, 298, 84};

struct Link {
    std::string name;
    std::string_view textId;
    Point at;
    Rect label;
    // Equals the distance between the plates, 590 - 450, so the upper link's touch area ends where
    // the lower one begins.
    double height = 140;
};

// Adds a button that has a label and a touch area but no picture of its own, since the plate is
// already painted on the background.
NodePtr addLink(Node& box, const Link& link, std::function<void()> onClick) {
    const auto label = menu::makeText(link.label, menu::text(link.textId), menu::outlined(42, Align::Center));
    const auto button = menu::addButton(box, {.name = link.name,
                                              .at = link.at,
                                              .label = label,
                                              .touchArea = Rect{0, 0, 450, link.height},
                                              .onClick = std::move(onClick)});
    // The plate cannot move under the finger, so the label changes its outline instead.
    button->addFrameGlow("pressed", {.color = menu::RED, .size = 6});
    return button;
}

} // namespace

PlayerBoxScene::PlayerBoxScene() : _inSocialNetwork(WebServiceManager::socialContainer() == "fb") {
    setName("playerBox");
    menu::addImage(*this, _inSocialNetwork ? "back_playerbox_2" : "back_playerbox");
    // A placeholder: update() replaces it at the end of the constructor, unless a ranking error
    // hides the box.
    _txtName = menu::addText(*this, {24, 10, 432, 84}, "Gast", menu::outlined(52, Align::Center));
    _txtFan =
        menu::addText(*this, {24, 118, 432, 48}, menu::text("TEXT_FAN_OF"), menu::plain(38, menu::GREY, Align::Center));
    _txtTeam = menu::addText(*this, {24, CLUB_LINE_LOW, 432, 64}, {}, menu::bold(48, menu::RED, Align::Center));
    _imgBeAFan = menu::addImage(*this, "Player1_DiedByColl0035", {128, 172}, 0.7);
    _imgBeAFan->setTouchable(false);
    _rater = add<RatingBox>();
    _rater->setPosition(15, 270);
    addLinks();
    followNotices();
    // Has to come last, because it uses the texts, the rating box and both link nodes created
    // above.
    update();
}

void PlayerBoxScene::addLinks() {
    // A plain node around the icon and the link, so that update() shows or hides both together.
    _btnLogout = add<Node>();
    // An account of "device" origin is offered linking in place of a logout. The choice is made
    // once, here; update() does not revisit it.
    if (WebServiceManager::inst().playerInfo().origin == "device") {
        menu::addImage(*_btnLogout, "facebook_small", {48, 616});
        addLink(*_btnLogout, {"linkAccount", "TEXT_LINK_ACCOUNT", LOWER_PLATE, LABEL_BESIDE_ICON},
                &LinkAccountPopup::show);
    } else {
        addLink(*_btnLogout, {"logout", "TEXT_LOGOUT", LOWER_PLATE, LOWER_LABEL},
                [] { WebServiceManager::inst().logout(); });
    }
    // Shares the lower plate with _btnLogout, so update() must never show both. Its touch area is
    // taller, from 590 down to 840.
    _btnLogin = addLink(*this, {"login", "TEXT_LOGIN", LOWER_PLATE, LOWER_LABEL, 250},
                        [] { WebServiceManager::inst().triggerQuorvikLogin(); });
    addLink(*this, {"chooseClub", "TEXT_CHOOSE_TEAM", UPPER_PLATE, UPPER_LABEL},
            &BtnOpenClubSelection::requestClubSelection);
}

void PlayerBoxScene::followNotices() {
    Stage& stage = Display::inst().classic();
    _notices += WebServiceManager::eventHub().on(WebServiceManager::LOGIN_STATUS_CHANGED, [this] { update(); });
    _notices += stage.on(ClubSelectEvent::SELECT_CLUB, [this](const ClubSelectEvent&) { update(); });
    _notices += stage.on(WebServiceManager::CLUBRANKING_LOAD_ERROR, [this] { setVisible(false); });
    _notices += stage.on(WebServiceManager::RELOADED_CLUBLISTS, [this] {
        // Shown before update(), which never turns the box visible itself but hides it again if
        // the error persists.
        setVisible(true);
        update();
    });
    // The club's name comes from the list, which may arrive after the table.
    _notices += WebServiceManager::inst().clubListLoaded.connect([this](const auto& /*clubs*/) { update(); });
}

void PlayerBoxScene::update() {
    const WebServiceManager& service = WebServiceManager::inst();
    // The error may have been announced before this box began to listen, so the state is checked
    // here too.
    if (service.rankingLoadError()) {
        setVisible(false);
        return;
    }
    const PlayerInfo& player = service.playerInfo();
    const bool loggedIn = service.logedIn();
    const bool hasClub = player.club > 0;
    _txtName->setText(loggedIn ? player.id() : menu::text("TEXT_GUEST"));
    _txtFan->setVisible(hasClub);
    _txtTeam->setText(loggedIn ? service.getClubRawName(player.club) : service.getClubName(player.club));
    _txtTeam->setY(hasClub ? CLUB_LINE_LOW : CLUB_LINE_HIGH);
    // The rating needs both a login and a club. In every other case the picture takes its place,
    // which is why the next line reads the visibility just set.
    _rater->setVisible(loggedIn && hasClub);
    _imgBeAFan->setVisible(!_rater->visible());
    _btnLogin->setVisible(!loggedIn);
    // Inside the social network a logged-in player sees neither link on the lower plate.
    _btnLogout->setVisible(loggedIn && !_inSocialNetwork);
}

} // namespace brisvale
