#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

/// A splash picture that fits itself to the device and stands on the bottom edge of the screen.
class SplashExtender final : public LayoutClip {
public:
    SplashExtender() : LayoutClip("SplashExtender") {}

private:
    void onAddedToStage() override;
};

} // namespace brisvale
