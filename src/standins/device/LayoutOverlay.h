#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {
class Display;
}

namespace brisvale::standins {

/// Shows a layout symbol over the whole game, as a native SDK would show a screen of its own, until its part "close" is
/// pressed. The symbol is drawn on the menus' canvas and is scaled to fit.
class LayoutOverlay final {
public:
    explicit LayoutOverlay(Display& display) : _display(display) {}
    ~LayoutOverlay() { close(); }

    /// Replaces whatever was open.
    LayoutClip& open(std::string_view symbol, std::function<void()> closed = {});
    void close();
    /// Null while nothing is open.
    LayoutClip* content() const { return _content.get(); }

private:
    Display& _display;
    NodePtr _root;
    std::shared_ptr<LayoutClip> _content;
    Handle _closing;
};

} // namespace brisvale::standins
