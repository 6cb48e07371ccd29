/*
 * Combines three things into one page view: a frame in the menu layer, a spinner in the classic
 * display and a native web view on top. The frame is laid out in canvas units, while the spinner
 * and the page need screen pixels, so their places are converted. An existing page means open, and
 * all ways of ending go through takeDown(), which leaves the object ready for the next page.
 */
#include "screens/popups/WebView.h"

#include "platform/display/Display.h"
#include "platform/display/LayoutClip.h"
#include "run/PlayField.h"
#include "screens/Canvas.h"
#include "screens/MenuStyle.h"
#include "screens/TwoWaySwitch.h"
#include "services/AdvertisementManager.h"
#include "services/TrackingManager.h"

namespace brisvale {
namespace {

constexpr Rect PAGE_AREA{315, 368, 1607, 810};

/// From the canvas to screen pixels.
Matrix canvasToScreen() {
    // The layer's offset is scaled as well: with a scale of 0.5 and the layer at x 100, canvas x
    // 315 lands at 157.5 + 50 = 207.5.
    const double scale = Display::inst().scene().contentScaleFactor();
    const Node& layer = PlayField::menuLayer();
    return {.a = scale, .d = scale, .tx = layer.x() * scale, .ty = layer.y() * scale};
}

void addTrackingRow(Node& frame) {
    menu::addText(frame, {335, 259, 960, 84}, menu::text("TEXT_TRACKING"), menu::outlined(48, Align::Right));
    frame
        .add<TwoWaySwitch>(
            TwoWaySwitch::Setup{.left = {"trackingOn", menu::text("TEXT_ON")},
                                .right = {"trackingOff", menu::text("TEXT_OFF")},
                                .wordWidth = 140,
                                .onLeft = TrackingManager::inst().trackingEnabled(),
                                .touchArea = Rect{-1150, -8, 1480, 100},
                                .onChange = [](bool on) { TrackingManager::inst().setTrackingEnabled(on); }})
        ->setPosition(1480, 259);
}

} // namespace

WebView::~WebView() {
    takeDown();
}

void WebView::show(const std::string& url, bool withTrackingRow) {
    // Closing an earlier page brings the banner back, which is why destroyAd() has to come after
    // this.
    close();
    drawFrame(withTrackingRow);

    const Matrix toScreen = canvasToScreen();
    const Point middle = toScreen.apply(Point{canvas::WIDTH / 2.0, canvas::HEIGHT / 2.0});
    _loady = Display::inst().classic().add<LayoutClip>("LoadyInverted");
    _loady->setPosition(middle.x, middle.y);
    _loady->setScale(toScreen.a);

    _page = _provider.createWebView(toScreen.apply(PAGE_AREA));
    // Connected before load(), so that the notice can't be missed. Until it comes, the spinner
    // stands in for the page.
    _whileOpen += _page->loaded.connect([this] {
        _page->show();
        _loady->removeFromParent();
    });
    // The next screen clears the menu layer, and has its own mind about the banner.
    _whileOpen += _backGround->on(Node::REMOVED_FROM_STAGE, [this] {
        // The frame is already leaving the stage, so it is let go here and takeDown() doesn't
        // remove it a second time.
        _backGround.reset();
        takeDown();
    });
    _page->load(url);
    AdvertisementManager::inst().destroyAd();
}

void WebView::drawFrame(bool withTrackingRow) {
    _backGround = PlayField::menuLayer().add<Node>();
    _backGround->addChild(menu::makeShade(0.7));
    menu::addImage(*_backGround, "webview_back", {285, 251});
    if (withTrackingRow) {
        addTrackingRow(*_backGround);
    }
    menu::addCloseButton(*_backGround, "closePage", {1855, 258}, [this] { close(); });
}

void WebView::close() {
    // Without an open page nothing happens, so a needless close doesn't call up the banner.
    if (open()) {
        takeDown();
        AdvertisementManager::inst().showSmartBanner();
    }
}

void WebView::takeDown() {
    // Must come first: removing the frame below would otherwise set off the handler for
    // REMOVED_FROM_STAGE.
    _whileOpen.cancel();
    _page.reset();
    for (const NodePtr& node : {std::exchange(_backGround, nullptr), std::exchange(_loady, nullptr)}) {
        if (node) {
            node->removeFromParent();
        }
    }
}

} // namespace brisvale
