#include "drive/Driver.h"
#include "platform/sdl/DesktopPlatform.h"
#include "screens/GameContainer.h"
#include "screens/LaunchIntro.h"
#include "standins/web/http/HttpServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace brisvale {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// In milliseconds from the start.
struct Launch {
    double launchScreen = 0;
    double loginBox = 0;
    /// The longest wait for a frame after the first.
    double longestFrame = 0;
};

/// Starts the real game, in real time, and runs it until the login box has begun to show.
Launch launch(const GameOptions& options) {
    // No X server is needed, unless the environment asks for one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const SystemClock clock;
    DesktopPlatform desktop(options.platform);
    LocalParties outside(desktop.platform, desktop.display, desktop.settings, desktop.clock, options);
    const TestGame game(desktop.platform, desktop.display, outside.parties());

    // What one frame finds on the stage has been presented when the next begins.
    Launch times;
    double lastFrame = 0;
    bool launchScreenDrawn = false;
    bool loginBoxDrawn = false;
    const Handle watch = desktop.scheduler.onFrame([&] {
        const double now = clock.now();
        if (times.launchScreen > 0) {
            times.longestFrame = std::max(times.longestFrame, now - lastFrame);
        } else if (launchScreenDrawn) {
            times.launchScreen = now;
        }
        if (loginBoxDrawn) {
            times.loginBox = now;
            desktop.device.exit();
        }
        lastFrame = now;
        launchScreenDrawn = game.launchScreen() != nullptr;
        if (launchScreenDrawn) {
            const NodePtr nameField = game.launchScreen()->part("input");
            loginBoxDrawn = nameField->visible() && nameField->alpha() > 0;
        }
    });
    desktop.run();
    return times;
}

void measureLaunch(benchmark::State& state, const std::string& rankingUrl) {
    Launch worst;
    while (state.KeepRunning()) {
        const Launch times = launch({.platform = {.width = WIDTH, .height = HEIGHT}, .rankingUrl = rankingUrl});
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

/// From the request to the end of the new screen's first frame. The goal is 50 ms, also for the first visit.
void changeScreen(benchmark::State& state, int from, int to) {
    drive::Driver driver({.platform = {.width = WIDTH, .height = HEIGHT}});
    driver.runUntil([](const drive::GameState& seen) { return seen.buttons.contains("input"); });
    driver.press("input");
    driver.type("Ada");
    driver.pressEnter();
    driver.settle();
    const auto show = [&](int screen, int frames) {
        GameContainer::inst().gotoScreen(screen);
        driver.frames(frames);
        driver.headless.display.render();
    };

    const SystemClock clock;
    double slowest = 0;
    while (state.KeepRunning()) {
        show(from, 120);
        driver.settle();
        // Reading the picture back waits until it has been drawn, so that it does not count towards the next.
        benchmark::DoNotOptimize(driver.headless.graphics.readPixels());
        const double start = clock.now();
        show(to, 1);
        benchmark::DoNotOptimize(driver.headless.graphics.readPixels());
        const double ms = clock.now() - start;
        state.SetIterationTime(ms / 1000);
        slowest = std::max(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}

void timedByHand(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

using Host = GameContainer;
BENCHMARK_CAPTURE(changeScreen, mainToRun, Host::GAME_MAINSCREEN, Host::GAME_RUNNING)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, runToResult, Host::GAME_RUNNING, Host::GAME_RESULTSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, resultToMain, Host::GAME_RESULTSCREEN, Host::GAME_MAINSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, mainToRanking, Host::GAME_MAINSCREEN, Host::GAME_RANKING)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, mainToHelp, Host::GAME_MAINSCREEN, Host::GAME_HELPSCREEN)->Apply(timedByHand);
BENCHMARK_CAPTURE(changeScreen, helpToCredits, Host::GAME_HELPSCREEN, Host::GAME_CREDITSSCREEN)->Apply(timedByHand);

} // namespace
} // namespace brisvale
