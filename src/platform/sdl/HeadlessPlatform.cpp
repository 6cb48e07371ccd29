/*
 * Moves the platform by exactly the time each frame() call names. The clock advances first, so
 * that the scheduler's tick already sees the new time, and the display follows.
 */
#include "platform/sdl/HeadlessPlatform.h"

#include "platform/sdl/Pictures.h"

namespace brisvale {

HeadlessPlatform::HeadlessPlatform(const PlatformOptions& options, std::uint64_t seed)
    : PlatformServices(options, Scheduler::Background::Inline, seed),
      device({.language = options.language.empty() ? DeviceFacts().language : options.language,
              .screenWidth = options.width,
              .screenHeight = options.height}) {}

void HeadlessPlatform::frame(double ms) {
    clock.advance(ms);
    scheduler.tick();
    display.advance();
}

void HeadlessPlatform::setActive(bool active) {
    if (!active) {
        // Touches are cancelled while the device still counts as active, before it learns of the
        // change.
        display.cancelTouches();
    }
    device.setActive(active);
}

void HeadlessPlatform::screenshot(const std::string& path) {
    // frame() does not draw, so the pixels must be rendered before they are read.
    display.render();
    savePng(graphics.readPixels(), path);
}

} // namespace brisvale
