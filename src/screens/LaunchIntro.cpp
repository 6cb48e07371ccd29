/*
 * Plays the title card, shows the loading percentage and then asks for a name to log in with. The
 * login box comes by one of two ways: the application calls `assetsLoaded()` when loading ends,
 * or, if a callback was given at construction, the end of the title card calls it. A name accepted
 * by button or by Enter goes to `WebServiceManager`, and the spinner takes the place of the box
 * while the login runs.
 */
#include "screens/LaunchIntro.h"

#include "account/WebServiceManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Display.h"
#include "platform/display/InputField.h"
#include "platform/display/NodeTween.h"
#include "screens/Canvas.h"
#include "screens/login/LoginBox.h"
#include "screens/login/LoginPopUp.h"

#include <algorithm>

namespace brisvale {
namespace {

// The bird's delay of 1.1 seconds and its flight of 0.4 end at just this moment, so change them
// together.
constexpr double TITLE_CARD_SECONDS = 1.5;
constexpr int LONGEST_NAME = 20;

} // namespace

LaunchIntro::LaunchIntro(Callback loggedIn)
    : BasicScreen("LaunchIntro"),
      _name(part<InputField>("input")),
      _progress(part<TextField>("txtProgress")),
      _spinner(part("mcLoady")),
      _loggedIn(std::move(loggedIn)) {
    _name->setVisible(false);
    _progress->setVisible(false);
    _spinner->setVisible(false);
}

void LaunchIntro::setVal(double ratio) {
    _progress->setText(fmt::format("{}%", toInt(ratio * 100)));
    // The percentage stays hidden below one percent: 0.004 shows nothing, 0.5 shows "50%".
    if (ratio >= 0.01) {
        _progress->setVisible(true);
    }
}

void LaunchIntro::drawMenu() {
    // The layout has the title and the bird where they come to rest.
    const auto card = menuLayer().add<LayoutClip>("LaunchCard");
    Node& title = *card->part("title");
    const double titleY = title.y();
    title.setY(-title.height());
    _handles += tween(title, {.seconds = 0.8, .delay = 0.2, .ease = Ease::OutBounce, .y = titleY});

    _bird = card->part("bird");
    const double birdX = _bird->x();
    // Starts a full width beyond the canvas or the visible part, whichever reaches further right,
    // so the bird is out of sight on wide screens too.
    _bird->setX(std::max<double>(canvas::WIDTH, canvas::visiblePart().right()) + _bird->width());
    // Has a handle of its own, since `assetsLoaded()` replaces this flight with the one to the
    // login box.
    _birdMove = tween(*_bird, {.seconds = 0.4, .delay = 1.1, .ease = Ease::Out, .x = birdX});

    _handles += Display::inst().scene().animationClock().after(TITLE_CARD_SECONDS, [this] { onTitleCardDone(); });
}

void LaunchIntro::dispose() {
    _handles.cancel();
    _name->removeFromParent();
    if (_loginBox) {
        // Its buttons call back into this screen.
        _loginBox->removeFromParent();
    }
}

// Without a callback the assets are still awaited, so the spinner turns. If `assetsLoaded()` was
// quicker than the title card, the box is there already and nothing is left to do.
void LaunchIntro::onTitleCardDone() {
    if (!_loggedIn) {
        _spinner->setVisible(true);
    } else if (!_loginBox) {
        assetsLoaded(_loggedIn);
    }
}

// Takes the callback by value, since `onTitleCardDone()` passes `_loggedIn` itself, which is
// assigned again below. The box is built once; a further call shows it again after `showBusy()`
// has hidden it.
void LaunchIntro::assetsLoaded(Callback loggedIn) {
    if (WebServiceManager::inst().logedIn()) {
        loggedIn();
        return;
    }
    if (!_loginBox) {
        buildLoginBox();
    }
    log::debug("Waiting for a login");
    _loginBox->setVisible(true);
    _name->setVisible(true);
    _spinner->setVisible(false);
    _progress->setVisible(false);
    _loggedIn = std::move(loggedIn);

    _birdMove = tween(*_bird, {.seconds = 0.5, .ease = Ease::InOut, .x = 2045, .y = 1376, .scale = 0.33});
    // The name field is no child of the box, so it has to copy the box's alpha at each step of the
    // fade.
    const auto followBox = [this] { _name->setAlpha(_loginBox->alpha()); };
    _boxFade = tween(*_loginBox, {.seconds = 0.5, .delay = 0.3, .alpha = 1, .onUpdate = followBox});
}

void LaunchIntro::buildLoginBox() {
    _loginBox = menuLayer().add<LoginBox>([this] { acceptName(); });
    _loginBox->setPosition(446, 530);
    _loginBox->setAlpha(0);

    // Kept so that `acceptName()` can tell the untouched prompt from a name.
    _prompt = LocalizedTextGame::inst().getText("TEXT_TAP_HERE");
    _name->setText(_prompt);
    _name->setAlpha(0);
    _name->setRestriction("a-zA-Z0-9");
    _name->setMaxChars(LONGEST_NAME);
    _handles += _name->on(InputField::FOCUS_IN, [this] { _name->setText(""); });
    _handles += _name->on(InputField::KEY_DOWN, [this](Key key) { onNameKey(key); });
    _handles += WebServiceManager::eventHub().on(WebServiceManager::LOGIN_IN_PROGRESS, [this] { showBusy(); });

    // The layout cannot place the partner's form, since its pictures come with the atlases that this screen waits for.
    add<LoginPopUp>()->setName("LoginPopUp");
}

void LaunchIntro::onNameKey(Key key) {
    if (key == Key::Enter && !_name->text().empty()) {
        acceptName();
        // Clears the field only after `acceptName()` has read it.
        _name->setText("");
        Display::inst().setFocus(nullptr);
    }
}

void LaunchIntro::acceptName() {
    const std::string name = _name->text();
    // The key of the name field is no button that the login box can turn off.
    if (!name.empty() && name != _prompt && !WebServiceManager::inst().loginUnderWay()) {
        showBusy();
        WebServiceManager::inst().loginbyDeviceId(name);
    }
}

void LaunchIntro::showBusy() {
    _loginBox->setVisible(false);
    _name->setVisible(false);
    _spinner->setVisible(true);
}

} // namespace brisvale
