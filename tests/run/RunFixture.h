#pragma once

#include "players/TestRun.h"

#include <gmock/gmock.h>

namespace brisvale::test {

/// A run on the small atlases, which load faster and measure the same.
class RunFixture : public testing::Test, public TestRun {
protected:
    explicit RunFixture(const TestOptions& options = {}) : TestRun(options) {
        services.lowResTestMode = true;
        services.PRE_GENERATION = 1000;
    }

    std::string_view clip() { return runner().runnerAnimation().currentType(); }
    double feet() { return box().bottom(); }

    /// How often the runner announces that from now on.
    const int& count(EventType<> event) {
        int& counter = _counters.emplace_back();
        _listeners += scene().on(event, [&counter] { ++counter; });
        return counter;
    }

    /// Runs frames until the event, which must come within ten seconds.
    void await(EventType<> event) {
        const int& times = count(event);
        ASSERT_TRUE(runUntil([&] { return times > 0; }, 10'000)) << event.name;
    }

    /// Runs until he lands, and tells the greatest height of his feet above the floor.
    double peak() {
        const int& landings = count(Runner::PLAYER_LAND);
        double highest = 0;
        runUntil([&] {
            highest = std::max(highest, GameConfig::FLOORLEVEL - feet());
            return landings > 0;
        });
        return highest;
    }

    void fillBoostBar() {
        while (!runner().boostFull()) {
            runner().collectBoost();
        }
    }

private:
    std::deque<int> _counters;
    Handles _listeners;
};

} // namespace brisvale::test
