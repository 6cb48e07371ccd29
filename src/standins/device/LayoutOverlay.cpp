#include "standins/device/LayoutOverlay.h"

#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/Layouts.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brisvale::standins {
namespace {

/// The part of the canvas that shows on every screen.
constexpr Rect SAFE_AREA{176, 128, 1920, 1280};

} // namespace

LayoutClip& LayoutOverlay::open(std::string_view symbol, std::function<void()> closed) {
    close();
    const double width = _display.classic().stageWidth();
    const double height = _display.classic().stageHeight();
    _content = _display.layouts().create(symbol);
    _content->setPivot(SAFE_AREA.center().x, SAFE_AREA.center().y);
    _content->setPosition(width / 2, height / 2);
    _content->setScale(std::min(width / SAFE_AREA.width, height / SAFE_AREA.height));
    _root = _display.classic().add<Node>();
    _root->add<Quad>(width, height, 0x1E2230, 0.7);
    _root->addChild(_content);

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
    if (const NodePtr root = std::move(_root)) {
        root->removeFromParent();
    }
}

} // namespace brisvale::standins
