#include "support/TestDisplay.h"

#include "platform/display/Gestures.h"
#include "platform/sdl/Pictures.h"

namespace brisvale::test {

TestDisplay::TestDisplay(const TestOptions& options) : TestPlatform(options) {}

void TestDisplay::frame(double ms) {
    TestPlatform::frame(ms);
    display.advance();
}

void TestDisplay::tap(Point pixel) {
    brisvale::tap(display, pixel);
}

void TestDisplay::swipe(Point from, Point to) {
    brisvale::swipe(display, from, to);
}

void TestDisplay::press(Node& node) {
    tap(middleOnScreen(node));
}

Bitmap TestDisplay::draw() {
    display.render();
    return graphics.readPixels();
}

void TestDisplay::screenshot(const std::string& path) {
    savePng(draw(), path);
}

} // namespace brisvale::test
