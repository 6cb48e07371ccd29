#include "screens/popups/PopupBase.h"

#include "kit/buttons/BtnBase.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "screens/Canvas.h"
#include "screens/GameContainer.h"
#include "screens/MenuStyle.h"

#include <algorithm>

namespace brisvale {
namespace {

/// Large screens show popups pixel for unit, and smaller ones shrink them.
double popupScale(const DeviceFacts& device) {
    return device.longSide() < 2000 ? std::min(device.longSide() / 1920.0, device.shortSide() / 1280.0) : 1;
}

} // namespace

PopupBase::PopupBase(std::string_view symbol) : LayoutClip(symbol) {
    // Part of the popup, not of the menu layer, so that it also covers the layout-drawn half of a screen.
    const NodePtr blocker = menu::makeShade(0.4);
    blocker->setName("blocker");
    addChildAt(blocker, 0);
    setPivot(canvas::WIDTH / 2.0, canvas::HEIGHT / 2.0);
    onClick("btnClose", [this] { close(); });
}

void PopupBase::open() {
    if (GameContainer* host = GameContainer::instOrNull()) {
        host->addChild(shared_from_this());
    }
}

void PopupBase::onClick(std::string_view button, std::function<void()> action) {
    _clicks += part<BtnBase>(button)->on(BtnBase::CLICKED, std::move(action));
}

void PopupBase::onAddedToStage() {
    LayoutClip::onAddedToStage();
    setScale(popupScale(Platform::inst().device.facts()));
    const Point middle = stage()->viewport().center();
    setPosition(middle.x, middle.y);
    draw();
}

} // namespace brisvale
