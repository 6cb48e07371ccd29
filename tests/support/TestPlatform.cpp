#include "support/TestPlatform.h"

#include "platform/core/Xml.h"
#include "platform/net/Settling.h"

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
    settleRequests(scheduler, http);
}

} // namespace brisvale::test
