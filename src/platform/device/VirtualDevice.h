#pragma once

#include "platform/device/Device.h"

#include <vector>

namespace brisvale {

/// A device that only remembers what it was asked, for runs without a window.
class VirtualDevice final : public Device {
public:
    using Device::Device;

    void setKeepAwake(bool awake) override { keepsAwake = awake; }
    void setClipboard(const std::string& text) override { clipboard = text; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    bool keepsAwake = false;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

} // namespace brisvale
