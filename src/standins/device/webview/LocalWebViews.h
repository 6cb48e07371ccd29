#pragma once

#include "platform/device/NativeWebView.h"

namespace brisvale {
class Display;
class Platform;
} // namespace brisvale

namespace brisvale::standins {

/// Stands in for the device's web views. Each loads its page over HTTP and shows it on top of the classic stage, where
/// it scrolls and follows links. Pages are HTML and CSS, without scripts and pictures.
class LocalWebViews final : public WebViewProvider {
public:
    LocalWebViews(Platform& platform, Display& display) : _platform(platform), _display(display) {}

    std::unique_ptr<NativeWebView> createWebView(const Rect& viewport) override;

private:
    Platform& _platform;
    Display& _display;
};

} // namespace brisvale::standins
