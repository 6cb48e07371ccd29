// What a sitting with the real game costs, in real time: every menu, a run played by the autopilot, and a rest in the
// background. It needs a display, such as xvfb-run's, and a process of its own for the peak of memory to be its own.

#include "players/Autopilot.h"
#include "players/TestRun.h"
#include "real/RealGame.h"
#include "screens/GameContainer.h"
#include "screens/GameScreen.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace brisvale::test {
namespace {

constexpr double MENU_MS = 1000;
constexpr double RUNNING_MS = 60'000;
constexpr double RESTING_MS = 5000;

/// Of all threads.
double processorMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The peak covers the whole life of the process and never falls. Linux gives it in units of 1024
// bytes, and the result is in megabytes of a million bytes: 200,000 becomes 204.8.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// The frames in which the runner was on his way.
struct RunningFrames {
    std::vector<double> lengthsMs;
    double ms = 0;
    double processorMs = 0;
    Display::Statistics worst;

    // The two maxima are kept apart, so the most draw calls and the greatest coverage may come
    // from different frames.
    void add(double lengthMs, double spentMs, const Display::Statistics& drawn) {
        lengthsMs.push_back(lengthMs);
        ms += lengthMs;
        processorMs += spentMs;
        worst.drawCalls = std::max(worst.drawCalls, drawn.drawCalls);
        worst.coverage = std::max(worst.coverage, drawn.coverage);
    }
};

void visit(RealGame& real, std::initializer_list<int> screens) {
    for (const int screen : screens) {
        GameContainer::inst().gotoScreen(screen, false);
        real.runFor(MENU_MS);
    }
}

// The generator is replaced after the main menu is asked for and before the run's screen opens, so
// numbers drawn in earlier runs do not shift this one's. The wait for `Running` keeps the opening
// of the run out of the measured frames.
void startRun(RealGame& real, std::uint64_t seed) {
    GameContainer::inst().gotoMainMenu();
    real.desktop.random = SeededRandom(seed);
    GameContainer::inst().gotoScreen(GameContainer::GAME_RUNNING);
    real.runUntil([] { return GameScreen::inst().phase() == GameScreen::Phase::Running; });
}

/// Until the runner dies, or there are enough frames.
void play(RealGame& real, RunningFrames& frames) {
    DesktopPlatform& desktop = real.desktop;
    PlayField& field = PlayField::inst();
    Autopilot pilot;
    double lastMs = desktop.clock.now();
    double lastProcessorMs = processorMs();
    bool begun = false;
    real.runUntil([&] {
        // The first call records nothing and leaves both last readings alone, so the first length
        // runs from the start of `play` to the second call.
        if (!std::exchange(begun, true)) {
            return false;
        }
        const double length = desktop.clock.now() - lastMs;
        const double spent = processorMs() - lastProcessorMs;
        // Adding the difference moves each last reading to the very value just measured. No time
        // is lost between frames, and the cost of the autopilot counts towards the next one.
        lastMs += length;
        lastProcessorMs += spent;
        frames.add(length, spent, desktop.display.statistics());
        if (const std::optional<Gesture> gesture = pilot.play(look(field), length / 1000)) {
            perform(desktop.display, *gesture);
        }
        // `frames.ms` adds up over all runs, so the last run may end with the runner still alive.
        return field.runner()->died() || frames.ms >= RUNNING_MS;
    });
}

void measureRunning(benchmark::State& state, RealGame& real) {
    RunningFrames frames;
    // A death at 25,000 ms leaves 35,000 ms for the runs of the next seeds. The seeds begin at 1
    // in each sitting.
    for (std::uint64_t seed = 1; frames.ms < RUNNING_MS; ++seed) {
        startRun(real, seed);
        play(real, frames);
        state.counters["runs"] += 1;
        state.counters["metres"] += PlayField::inst().actDistance();
    }
    const std::size_t count = frames.lengthsMs.size();
    // Sorting puts the longest frames last. Of 3600 frames the index is 3564, so 35 are placed
    // after the one reported.
    std::ranges::sort(frames.lengthsMs);
    state.counters["frames_a_second"] = 1000 * static_cast<double>(count) / frames.ms;
    state.counters["p99_frame_ms"] = frames.lengthsMs[count * 99 / 100];
    state.counters["processor_ms_a_frame"] = frames.processorMs / static_cast<double>(count);
    state.counters["most_draw_calls"] = frames.worst.drawCalls;
    state.counters["most_screens"] = frames.worst.coverage;
}

void measureResting(benchmark::State& state, RealGame& real) {
    real.desktop.device.setActive(false);
    // The pause is drawn first.
    real.runFor(MENU_MS);
    const double before = processorMs();
    real.runFor(RESTING_MS);
    // 250 ms of processor time in 5000 ms of rest make 5 percent; several busy threads can pass
    // 100.
    state.counters["resting_percent_of_a_core"] = 100 * (processorMs() - before) / RESTING_MS;
    real.desktop.device.setActive(true);
}

void sitting(benchmark::State& state) {
    using Host = GameContainer;
    while (state.KeepRunning()) {
        RealGame real;
        real.logIn();
        visit(real, {Host::GAME_RANKING, Host::GAME_HELPSCREEN, Host::GAME_CREDITSSCREEN});
        measureRunning(state, real);
        measureResting(state, real);
        visit(real, {Host::GAME_RESULTSCREEN, Host::GAME_RANKING, Host::GAME_MAINSCREEN});
        state.counters["peak_resident_mb"] = peakResidentMegabytes();
    }
}
// The counters of runs and metres add up over iterations, so a single one keeps them those of one
// sitting.
BENCHMARK(sitting)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace brisvale::test
