#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <string>

namespace brisvale {

/// A web page that the device draws over the game. It is hidden until it is shown, and goes with the object.
class NativeWebView {
public:
    virtual ~NativeWebView() = default;

    /// `loaded` follows from a later tick. A page that cannot be loaded raises nothing.
    virtual void load(const std::string& url) = 0;
    Signal<> loaded;

    virtual void show() = 0;
};

/// Where web views come from.
class WebViewProvider {
public:
    virtual ~WebViewProvider() = default;

    /// `viewport` is in screen pixels.
    virtual std::unique_ptr<NativeWebView> createWebView(const Rect& viewport) = 0;
};

} // namespace brisvale
