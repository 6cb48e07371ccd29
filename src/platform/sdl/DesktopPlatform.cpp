#include "platform/sdl/DesktopPlatform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brisvale {

namespace {

constexpr int RESTING_TICK_MS = 100;
/// Frames go on for this long in the background, so that whatever the game shows on pausing comes to rest.
constexpr double WIND_DOWN_MS = 500;

/// glibc would keep the memory of decoded pages for reuse, though none follow once the game has loaded.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

} // namespace

DesktopPlatform::DesktopPlatform(const PlatformOptions& options)
    : PlatformServices(options, Scheduler::Background::Threads, SeededRandom::freshSeed()),
      window(options, files),
      device(window.width(), window.height(), options.language) {
    returnLargeBlocksToTheSystem();
}

void DesktopPlatform::run() {
    runUntil([] { return false; });
}

void DesktopPlatform::runUntil(const std::function<bool()>& done) {
    double due = clock.now();
    while (!device.exitRequested() && !done()) {
        frame();
        // A late frame is not made up for with a burst.
        due = std::max(due + Scheduler::FRAME_MS, clock.now());
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - clock.now()));
        if (resting()) {
            Window::waitForEvent(RESTING_TICK_MS);
        }
    }
}

void DesktopPlatform::frame() {
    const bool exposed = window.pump(display, device);
    if (device.active()) {
        _lastActiveAt = clock.now();
    }
    scheduler.tick();
    display.advance();
    // Starts the sounds of this frame now, not with the next.
    audio.update();
    if (exposed || !resting()) {
        window.reflect(display);
        display.render();
        graphics.present();
    }
}

bool DesktopPlatform::resting() const {
    return !device.active() && clock.now() - _lastActiveAt > WIND_DOWN_MS;
}

} // namespace brisvale
