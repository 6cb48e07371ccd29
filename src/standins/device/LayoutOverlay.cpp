/*
 * Puts one layout symbol at a time over the game and takes it away again. open builds the content,
 * lays it out over a shade and connects the back key and the "close" part to the same dismissal;
 * close undoes all of this.
 */
#include "standins/device/LayoutOverlay.h"

#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/Layouts.h"
#include "standins/device/Modal.h"

namespace brisvale::standins {
namespace {

/// The part of the canvas that shows on every screen.
constexpr Rect SAFE_AREA{176, 128, 1920, 1280};

} // namespace

// `closed` is called only when the player dismisses the overlay, not when another open replaces it
// or the owner calls close(). The reference returned is good only until the overlay closes.
LayoutClip& LayoutOverlay::open(std::string_view symbol, std::function<void()> closed) {
    close();
    _content = _display.layouts().create(symbol);
    _root = _display.classic().add<Node>();
    layOutModal(*_root, _content, _display.classic(), {.area = SAFE_AREA, .shadeAlpha = 0.7});

    const auto dismiss = [this, closed = std::move(closed)] {
        close();
        if (closed) {
            closed();
        }
    };
    _closing += _device.claimBackKey(dismiss);
    _closing += _content->part("close")->on(Node::POINTER, [dismiss](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Click) {
            dismiss();
        }
    });
    return *_content;
}

void LayoutOverlay::close() {
    _closing.cancel();
    _content.reset();
    // Moving the root out leaves the member empty, so close() may be called again, or with nothing
    // open.
    if (const NodePtr root = std::move(_root)) {
        root->removeFromParent();
    }
}

} // namespace brisvale::standins
