#include "bake/Track.h"

#include <gtest/gtest.h>

namespace brisvale::bake {
namespace {

TEST(Track, FollowsItsKeys) {
    const struct {
        const char* text;
        int period;
        double frame;
        double value;
    } cases[] = {
        {"-7.5", 24, 9, -7.5},
        {"3:10 7:20", 0, 1, 10},
        {"3:10 7:20", 0, 9, 20},
        {"1:0 5:16", 0, 2, 2.5},
        {"1:0:linear 5:16", 0, 2, 4},
        {"1:0:in 5:16", 0, 2, 1},
        {"1:0:out 5:16", 0, 2, 7},
        {"1:0:hold 5:16", 0, 4.9, 0},
        // An even climb does not slow down at its keys.
        {"1:0 5:4 9:8 13:12", 0, 6, 5},
        // A loop returns to its first key, from either side.
        {"1:0 5:16", 8, 7, 8},
        {"3:0 7:16", 8, 1, 8},
        {"1:0 5:16", 8, -3, 16},
        // A key one loop after the first makes a whole turn.
        {"1:0:linear 9:360", 8, 8, 315},
    };
    for (const auto& [text, period, frame, value] : cases) {
        EXPECT_NEAR(Track(text, period).at(frame), value, 1e-9) << text << " at " << frame;
    }
}

TEST(Track, NeverOvershoots) {
    const Track track("1:0 2:99 12:100 13:0 14:0", 20);
    for (double frame = 1; frame < 21; frame += 0.125) {
        EXPECT_GE(track.at(frame), 0) << frame;
        EXPECT_LE(track.at(frame), 100) << frame;
    }
}

TEST(Track, RefusesWhatItCannotRead) {
    for (const char* text : {"", "1 2", "1:", "1:x", "1:nan", "1:0:bouncy", "5:0 5:1", "5:0 1:1"}) {
        EXPECT_THROW(Track(text, 0), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace brisvale::bake
