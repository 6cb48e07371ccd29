/*
 * Fetches a page over HTTP, lays it out as an HtmlPage at a fixed width, and shows it in a
 * ScrollPane that is scaled to the viewport. An answer that fails or has too many tags is dropped
 * before layout, and the page on show stays. Taps come back from the pane in page units, and one
 * that hits a link goes through load again, as the caller's own request does.
 */
#include "standins/device/webview/LocalWebViews.h"

#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "standins/device/webview/HtmlPage.h"
#include "standins/device/webview/ScrollPane.h"

#include <algorithm>

namespace brisvale::standins {
namespace {

/// Pages are laid out this many CSS pixels wide on every screen, and scaled to the viewport.
constexpr int PAGE_WIDTH = 760;
/// Layout recurses into nested elements and happens within one frame, so only pages of a modest size are taken.
constexpr std::size_t MAX_PAGE_BYTES = std::size_t{128} * 1024;
// Compared with the number of '<' in the body, so closing tags and comments count too.
constexpr int MAX_TAGS = 2000;

class LocalWebView final : public NativeWebView {
public:
    // With a viewport 380 wide and 570 high, the pane is 760 by 1140 units at scale 0.5. _height
    // must be declared before _pane, whose initializer reads it.
    LocalWebView(Platform& platform, Stage& stage, const Rect& viewport)
        : _platform(platform),
          _stage(stage),
          _height(viewport.height * PAGE_WIDTH / viewport.width),
          _pane(std::make_shared<ScrollPane>(PAGE_WIDTH, _height)),
          _taps(_pane->tapped.connect([this](Point point) { followLinkAt(point); })) {
        _pane->setName("webPage");
        _pane->setPosition(viewport.x, viewport.y);
        _pane->setScale(viewport.width / PAGE_WIDTH);
    }

    ~LocalWebView() override { _pane->removeFromParent(); }

    void load(const std::string& url) override {
        HttpRequest request{.url = url,
                            .headers = {{"Accept-Language", _platform.device.facts().language}},
                            .maxAnswerBytes = MAX_PAGE_BYTES};
        // The callback copies the url, as the caller's string may be gone by the time the answer
        // comes.
        _request = _platform.http.send(std::move(request),
                                       [this, url](const HttpResponse& response) { onAnswer(url, response); });
    }

    void show() override { _stage.addChild(_pane); }

private:
    void onAnswer(const std::string& url, const HttpResponse& response) {
        if (!response.ok() || std::ranges::count(response.body, '<') > MAX_TAGS) {
            log::warning("The web view cannot show its page: {}", response.ok() ? "too many tags" : response.error);
            return;
        }
        // Set together with the page, so that a relative link is resolved against the page on
        // show, not against one that is still loading or has failed.
        _url = url;
        _page = std::make_shared<HtmlPage>(response.body, PAGE_WIDTH, _height);
        _pane->setContent(_page, _page->pageHeight());
        loaded.emit();
    }

    void followLinkAt(Point point) {
        const auto link = _page ? _page->linkAt(point) : std::nullopt;
        if (const auto url = link ? resolveUrl(_url, *link) : std::nullopt) {
            load(*url);
        }
    }

    Platform& _platform;
    Stage& _stage;
    double _height;
    std::shared_ptr<ScrollPane> _pane;
    std::shared_ptr<HtmlPage> _page;
    std::string _url;
    Handle _taps;
    Handle _request;
};

} // namespace

std::unique_ptr<NativeWebView> LocalWebViews::createWebView(const Rect& viewport) {
    return std::make_unique<LocalWebView>(_platform, _display.classic(), viewport);
}

} // namespace brisvale::standins
