/*
 * Shows a placeholder banner at the foot of the classic stage and an interstitial in an overlay,
 * with a notice for each step. Nothing is fetched, so a banner or an interstitial is reported as
 * received within the call that asks for it.
 */
#include "standins/device/PlaceholderBannerNetwork.h"

#include "platform/display/Display.h"
#include "platform/display/Layouts.h"

namespace brisvale::standins {
namespace {

/// Of the screen's height.
constexpr double BANNER_SHARE = 0.06;

} // namespace

PlaceholderBannerNetwork::PlaceholderBannerNetwork(Device& device, Display& display, bool enabled)
    : _display(display), _enabled(enabled), _interstitial(device, display) {}

PlaceholderBannerNetwork::~PlaceholderBannerNetwork() {
    setBannerVisible(false);
}

void PlaceholderBannerNetwork::showBanner(Banner banner) {
    // Must come before `_banner` is replaced, or the old banner would stay on the stage with
    // nothing left here to remove it.
    setBannerVisible(false);
    const Stage& screen = _display.classic();
    _banner = _display.layouts().create("PlaceholderBanner");
    // On a stage 1000 high, a banner 50 high is scaled by 1000 * 0.06 / 50 = 1.2.
    _banner->setScale(screen.stageHeight() * BANNER_SHARE / _banner->height());
    _banner->setPosition(banner == Banner::SmartBottomCenter ? (screen.stageWidth() - _banner->width()) / 2 : 0,
                         screen.stageHeight() - _banner->height());
    setBannerVisible(true);
    notice.emit(Notice::Received);
}

void PlaceholderBannerNetwork::setBannerVisible(bool visible) {
    if (_banner && visible) {
        _display.classic().addChild(_banner);
    } else if (_banner) {
        _banner->removeFromParent();
    }
}

void PlaceholderBannerNetwork::loadInterstitial(const AdUnit& /*unit*/) {
    _interstitialReady = true;
    notice.emit(Notice::Received);
}

void PlaceholderBannerNetwork::showInterstitial() {
    // Each showing uses up the load, so `interstitialReady` is false until the next one.
    _interstitialReady = false;
    _interstitial.open("PlaceholderInterstitial", [this] { notice.emit(Notice::ScreenDismissed); });
    notice.emit(Notice::ScreenPresented);
}

} // namespace brisvale::standins
