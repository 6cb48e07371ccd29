/*
 * Lays out the bubble's arrow, which calls the function passed in, and one or two account buttons,
 * which start a login through the account service. All of them go into one list, so that the
 * service's login signal can switch them on and off together.
 */
#include "screens/login/LoginBox.h"

#include "account/WebServiceManager.h"
#include "assets/Assets.h"
#include "kit/buttons/BtnBaseScene.h"
#include "kit/text/LocalizedTextGame.h"

namespace brisvale {
namespace {

bool offersPartnerLogin() {
    // Without a container the optional is empty and differs from both names, so the partner login
    // is offered; "fb" and "custom" rule it out.
    const std::optional<std::string> container = WebServiceManager::socialContainer();
    return container != "fb" && container != "custom";
}

} // namespace

LoginBox::LoginBox(std::function<void()> acceptName) : LayoutClip("LoginBox") {
    const bool partner = offersPartnerLogin();
    // The frame has to match the number of account buttons added below.
    showFrame(partner ? "withPartner" : "socialOnly");

    const auto accept = add<BtnBaseScene>(Assets::inst().requireTextureVector("ArrowButton"));
    accept->setName("accept");
    accept->setPosition(950, 165);
    accept->setOnClick(std::move(acceptName));
    _buttons.push_back(accept);

    // Beside a partner button at 610 this one stands at 70; alone it takes 340, the midpoint of
    // the two.
    _buttons.push_back(addAccountButton("socialLogin", "Facebook_Button", "TEXT_SOCIAL_NETWORK", partner ? 70 : 340));
    _buttons.back()->setOnClick([] { WebServiceManager::inst().faceBookLogin(); });
    if (partner) {
        _buttons.push_back(addAccountButton("partnerLogin", "quorvik_Button", "TEXT_PARTNER", 610));
        _buttons.back()->setOnClick([] { WebServiceManager::inst().triggerQuorvikLogin(); });
    }

    // A login that is under way shows no busy look before its request to the ranking service.
    WebServiceManager& service = WebServiceManager::inst();
    // The signal reports changes only, so a login that began before this box was built has to be
    // read here.
    setButtonsActive(!service.loginUnderWay());
    _underWay = service.loginUnderWayChanged.connect([this](bool underWay) { setButtonsActive(!underWay); });
}

void LoginBox::setButtonsActive(bool active) {
    for (const auto& button : _buttons) {
        button->setActive(active);
    }
}

// The button comes back without a click handler and outside _buttons; the caller has to see to
// both, or setButtonsActive() will not reach it.
std::shared_ptr<BtnBaseScene> LoginBox::addAccountButton(std::string name, std::string_view textures,
                                                         std::string_view textId, double x) {
    const TextFormat format{.font = "Zeduru Veruv", .size = 44, .align = Align::Center, .wrap = false};
    const auto label = std::make_shared<TextField>(340, 104, LocalizedTextGame::inst().getText(textId), format);
    label->setPosition(135, 8);

    auto button = add<BtnBaseScene>(Assets::inst().requireTextureVector(textures), label);
    button->setName(std::move(name));
    button->setPosition(x, 630);
    button->addStandardGlow({});
    return button;
}

} // namespace brisvale
