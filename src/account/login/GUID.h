#pragma once

#include "platform/Platform.h"

#include <string>

namespace brisvale {

/// Makes random ids of the form XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX, and keeps one of them as this installation's.
class GUID final {
public:
    explicit GUID(Platform& platform) : _platform(platform) {}

    std::string create();
    /// Made on first use and never forgotten, so that the same name on this device is always the same player.
    std::string deviceId();

private:
    Platform& _platform;
    double _counter = 0;
};

} // namespace brisvale
