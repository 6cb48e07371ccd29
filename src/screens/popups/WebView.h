#pragma once

#include "platform/core/Current.h"
#include "platform/device/NativeWebView.h"
#include "platform/display/Node.h"

namespace brisvale {

/// Shows one web page at a time in a frame over the menus, with a spinner until it has loaded. The banner makes way for
/// it. The page goes with its close button, or with the screen that it was opened on.
class WebView final : public Current<WebView> {
public:
    explicit WebView(WebViewProvider& provider) : _provider(provider) {}
    ~WebView();

    /// The tracking row lets the player turn the analytics off.
    void show(const std::string& url, bool withTrackingRow = false);
    void close();
    bool open() const { return _page != nullptr; }

private:
    void drawFrame(bool withTrackingRow);
    void takeDown();

    WebViewProvider& _provider;
    NodePtr _backGround;
    NodePtr _loady;
    std::unique_ptr<NativeWebView> _page;
    Handles _whileOpen;
};

} // namespace brisvale
