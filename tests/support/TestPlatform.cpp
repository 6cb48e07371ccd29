#include "support/TestPlatform.h"

#include "platform/core/Xml.h"

#include <thread>

namespace brisvale::test {

TestPlatform::TestPlatform(const TestOptions& options)
    : random(options.seed), storage(options.dataHome), device(options.device) {
    settings.merge(files.readXml("settings.xml"));
}

void TestPlatform::frame(double ms) {
    clock.advance(ms);
    scheduler.tick();
}

void TestPlatform::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame(Scheduler::FRAME_MS);
    }
}

void TestPlatform::pass(double ms) {
    runUntil([] { return false; }, ms);
}

bool TestPlatform::runUntil(const std::function<bool()>& done, double maxMs) {
    const double end = clock.now() + maxMs;
    while (!done()) {
        if (clock.now() >= end) {
            return false;
        }
        frame(Scheduler::FRAME_MS);
    }
    return true;
}

void TestPlatform::settle() {
    // An answer may ask for a file and a file for a request, so one quiet tick proves nothing.
    constexpr int QUIET_TICKS = 3;
    for (int quiet = 0; quiet < QUIET_TICKS;) {
        scheduler.tick();
        if (http.pendingCount() == 0) {
            ++quiet;
        } else {
            quiet = 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
}

} // namespace brisvale::test
