#pragma once

#include "platform/device/Device.h"

namespace brisvale {

/// The computer that the window is on.
class SdlDevice final : public Device {
public:
    /// An empty language is the system's.
    SdlDevice(int screenWidth, int screenHeight, const std::string& language);

    void setKeepAwake(bool awake) override;
    void setClipboard(const std::string& text) override;
    /// Only addresses of the web, of mail and of the stores; a file or an option in disguise is refused.
    void openUrl(const std::string& url) override;
};

} // namespace brisvale
