// How soon the real game shows its screens. It needs a display, such as xvfb-run's.

#include "platform/display/TextEngine.h"
#include "real/RealGame.h"
#include "screens/GameContainer.h"
#include "standins/web/http/HttpServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace brisvale::test {
namespace {

/// Long enough for a run to be built and its intro to begin.
constexpr double REST_MS = 1000;

/// In milliseconds from the start.
struct Launch {
    double launchScreen = 0;
    double loginBox = 0;
    /// The longest wait for a frame after the first.
    double longestFrame = 0;
};

/// Starts the real game, in real time, and runs it until the login box has begun to show.
Launch launch(const std::string& rankingUrl) {
    const SystemClock clock;
    RealGame real(rankingUrl);

    Launch times;
    real.runUntil([&] { return real.game.launchScreen() != nullptr; });
    times.launchScreen = times.loginBox = clock.now();
    real.runUntil([&] {
        const double lastFrame = std::exchange(times.loginBox, clock.now());
        times.longestFrame = std::max(times.longestFrame, times.loginBox - lastFrame);
        return real.loginBoxShows();
    });
    return times;
}

void measureLaunch(benchmark::State& state, const std::string& rankingUrl) {
    Launch worst;
    while (state.KeepRunning()) {
        const Launch times = launch(rankingUrl);
        worst.launchScreen = std::max(worst.launchScreen, times.launchScreen);
        worst.loginBox = std::max(worst.loginBox, times.loginBox - times.launchScreen - TestGame::FIRST_POLL_MS);
        worst.longestFrame = std::max(worst.longestFrame, times.longestFrame);
    }
    state.counters["launch_screen_ms"] = worst.launchScreen;
    state.counters["login_box_after_wait_ms"] = worst.loginBox;
    state.counters["longest_frame_ms"] = worst.longestFrame;
}

/// The goals: the launch screen within 500 ms, and the login box within 1500 ms of the title card's end.
void startUp(benchmark::State& state) {
    measureLaunch(state, {});
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The frames must come as evenly while the ranking service takes two seconds over every answer.
void startUpWithASlowService(benchmark::State& state) {
    const standins::HttpServer slow([](const standins::Request&) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return standins::Reply{};
    });
    measureLaunch(state, slow.url());
}
BENCHMARK(startUpWithASlowService)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// What the start spends on opening every font file and drawing a letter of each, which it once left to their first
/// use.
void openTheFonts(benchmark::State& state) {
    RealGame real;
    for (auto _ : state) {
        TextEngine fonts(real.desktop.platform.files, real.desktop.display.graphics());
        fonts.openScalableFonts();
    }
}
BENCHMARK(openTheFonts)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the request to the end of the new screen's first frame. The goal is 50 ms, also for the first visit. An
/// ordinary frame of the new screen is given too: without a GPU, drawing is most of the time.
void changeScreen(benchmark::State& state, int from, int to) {
    RealGame real;
    real.logIn();

    const Clock& clock = real.desktop.clock;
    double slowestBuild = 0;
    const auto timeFrame = [&](int screen) {
        const double start = clock.now();
        GameContainer::inst().gotoScreen(screen);
        slowestBuild = std::max(slowestBuild, clock.now() - start);
        real.desktop.frame();
        return clock.now() - start;
    };
    double slowest = 0;
    double ordinary = 0;
    while (state.KeepRunning()) {
        GameContainer::inst().gotoScreen(from);
        real.runFor(REST_MS);
        const double ms = timeFrame(to);
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
        ordinary += timeFrame(to);
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_without_drawing_ms"] = slowestBuild;
    state.counters["ordinary_frame_ms"] = {ordinary, benchmark::Counter::kAvgIterations};
}

void timedByHand(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
}

using Host = GameContainer;
BENCHMARK_CAPTURE(changeScreen, mainToRun, Host::GAME_MAINSCREEN, Host::GAME_RUNNING)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, runToResult, Host::GAME_RUNNING, Host::GAME_RESULTSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, resultToMain, Host::GAME_RESULTSCREEN, Host::GAME_MAINSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, mainToRanking, Host::GAME_MAINSCREEN, Host::GAME_RANKING)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, mainToHelp, Host::GAME_MAINSCREEN, Host::GAME_HELPSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, helpToCredits, Host::GAME_HELPSCREEN, Host::GAME_CREDITSSCREEN)->Apply(timedByHand);

} // namespace
} // namespace brisvale::test
