/*
 * Scales the picture evenly by the tighter side of the device, then moves it down by its height.
 */
#include "screens/SplashExtender.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace brisvale {

void SplashExtender::onAddedToStage() {
    LayoutClip::onAddedToStage();
    const DeviceFacts& device = Platform::inst().device.facts();
    // A device of 2400 by 1080 gives 1.25 and 0.84375, and the smaller keeps the whole picture on
    // it.
    setScale(std::min(device.longSide() / 1920.0, device.shortSide() / 1280.0));
    setY(device.shortSide() - height());
}

} // namespace brisvale
