/*
 * Turns the back end's reports into signals: an unchanged active state raises none, and a claimed
 * back key bypasses keyPressed.
 */
#include "platform/device/Device.h"

namespace brisvale {

void Device::setActive(bool active) {
    if (std::exchange(_active, active) != active) {
        (active ? activated : deactivated).emit();
    }
}

void Device::pressKey(DeviceKey key) {
    if (key == DeviceKey::Back && !_backKeyClaims.empty()) {
        _backKeyClaims.emit();
    } else {
        keyPressed.emit(key);
    }
}

} // namespace brisvale
