#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {
class Device;
class Display;
} // namespace brisvale

namespace brisvale::standins {

/// Shows a layout symbol over the whole game, as a native SDK would show a screen of its own, until its part "close" or
/// the back key is pressed. The symbol is drawn on the menus' canvas and is scaled to fit.
class LayoutOverlay final {
public:
    LayoutOverlay(Device& device, Display& display) : _device(device), _display(display) {}
    ~LayoutOverlay() { close(); }

    /// Replaces whatever was open.
    LayoutClip& open(std::string_view symbol, std::function<void()> closed = {});
    void close();
    /// Null while nothing is open.
    LayoutClip* content() const { return _content.get(); }

private:
    Device& _device;
    Display& _display;
    NodePtr _root;
    std::shared_ptr<LayoutClip> _content;
    Handles _closing;
};

} // namespace brisvale::standins
