#include "platform/device/Device.h"

namespace brisvale {

void Device::setActive(bool active) {
    if (std::exchange(_active, active) != active) {
        (active ? activated : deactivated).emit();
    }
}

} // namespace brisvale
