#pragma once

#include "platform/display/Display.h"
#include "platform/sdl/SdlGraphics.h"
#include "support/TestPlatform.h"

namespace brisvale::test {

/// A test platform with a display of the device's size. GL starts only if something is drawn.
class TestDisplay : public TestPlatform {
public:
    explicit TestDisplay(const TestOptions& options = {});

    /// Advances the display too.
    void frame(double ms) override;

    /// Whole gestures between two frames, in screen pixels.
    void tap(Point pixel);
    void swipe(Point from, Point to);
    /// Taps the middle of the node, whatever lies on top there.
    void press(Node& node);

    Bitmap draw();
    void screenshot(const std::string& path);

    SdlGraphics graphics{device.facts().screenWidth, device.facts().screenHeight};
    Display display{scheduler, files, graphics, device.facts().screenWidth, device.facts().screenHeight};
};

} // namespace brisvale::test
