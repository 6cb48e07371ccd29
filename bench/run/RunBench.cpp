// What a run costs, on the real game with the shipped art, played by the autopilot from fixed seeds.

#include "Allocations.h"
#include "players/Autopilot.h"
#include "players/TestRun.h"
#include "run/world/WorldGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace brisvale::test {
namespace {

constexpr int FRAMES = 6000;

/// Runs from that distance on. The runner gets there as a ghost, and whenever he dies, or has played his share of the
/// frames, a new seed takes over.
class Marathon final {
public:
    Marathon(int metres, int screenWidth, int framesPerSeed = std::numeric_limits<int>::max())
        : run({.device = {.screenWidth = screenWidth}}), _metres(metres), _framesPerSeed(framesPerSeed) {
        restart();
    }

    /// The player's part between two frames, which is not measured.
    void steer() {
        if (run.runner().died() || run.runner().distanceCount() > _metres + 1000 || _seedFrames == _framesPerSeed) {
            restart();
        }
        ++_seedFrames;
        if (const std::optional<Gesture> gesture = _pilot.play(look(run.field()), 1.0 / 60)) {
            run.perform(*gesture);
        }
    }

    TestRun run;

private:
    void restart() {
        run.random = SeededRandom(++_seed);
        run.start();
        run.runner().setSpectator(true);
        run.runUntil([this] { return run.runner().distanceCount() >= _metres; }, 1e7);
        run.runner().setSpectator(false);
        _pilot = {};
        _seedFrames = 0;
    }

    int _metres;
    int _framesPerSeed;
    int _seedFrames = 0;
    std::uint64_t _seed = 0;
    Autopilot _pilot;
};

/// Changes whenever something appears, is hit or changes its text.
class Happenings final {
public:
    explicit Happenings(TestRun& run) : _run(run) {
        for (const EventType<> hit :
             {Runner::PLAYER_LAND, Runner::PLAYER_STUMBLE, Runner::PLAYER_JUMPDOWN, Runner::PLAYER_JUMP_TRAMPOLIN,
              Runner::PLAYER_CANON_SHOT, Runner::PLAYER_BOOST_COLLECT}) {
            _listeners += run.scene().on(hit, [this] { ++_hits; });
        }
    }

    /// The nodes in the scene, which a frame may take away from but not add to.
    std::vector<const Node*> nodes() const {
        std::vector<const Node*> found{&_run.scene()};
        for (std::size_t index = 0; index < found.size(); ++index) {
            for (const NodePtr& child : found[index]->children()) {
                found.push_back(child.get());
            }
        }
        std::ranges::sort(found);
        return found;
    }

    auto counters() const {
        const PlayField& field = _run.field();
        const auto enemiesInView =
            std::ranges::count_if(field.mapManager()->pieces().enemies(),
                                  [this](const auto& enemy) { return enemy->x() <= _run.scene().stageWidth(); });
        return std::tuple(_hits, enemiesInView, field.actDistance(), field.actPoints(), field.actBoost(),
                          field.runner()->died());
    }

private:
    TestRun& _run;
    int _hits = 0;
    Handles _listeners;
};

// Each seed plays a tenth of the frames at most, so that at either distance ten or more stretches of world are measured
// and no one of them decides the figures.
void frameLogic(benchmark::State& state) {
    Marathon marathon(static_cast<int>(state.range(0)), 1280, FRAMES / 10);
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto iteration : state) {
        marathon.steer();
        const auto start = std::chrono::steady_clock::now();
        marathon.run.frames(1);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        microseconds.push_back(taken.count() * 1e6);
    }
    std::ranges::sort(microseconds);
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(frameLogic)
    ->ArgName("metres")
    ->Arg(1000)
    ->Arg(30'000)
    ->Iterations(FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void quietFrames(benchmark::State& state) {
    Marathon marathon(1000, 1280);
    const Happenings happenings(marathon.run);
    auto shown = happenings.counters();
    for ([[maybe_unused]] auto iteration : state) {
        marathon.steer();
        // The HUD is a frame behind the runner.
        const auto shownBefore = std::exchange(shown, happenings.counters());
        const std::vector<const Node*> nodes = happenings.nodes();
        const std::size_t before = allocationCount();
        marathon.run.frames(1);
        const std::size_t allocations = allocationCount() - before;
        if (shownBefore == shown && shown == happenings.counters() &&
            std::ranges::includes(nodes, happenings.nodes())) {
            state.counters["quiet_frames"] += 1;
            state.counters["their_allocations"] += static_cast<double>(allocations);
        }
    }
}
BENCHMARK(quietFrames)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void generateWorld(benchmark::State& state) {
    TestRun run;
    run.load();
    for ([[maybe_unused]] auto iteration : state) {
        WorldGenerator generator(WorldMetrics::from(run.services.config),
                                 [&run] { return run.services.random.rndNumber(); }, *run.services.records, {});
        generator.generateBatch(10'000);
        benchmark::DoNotOptimize(generator.queues());
    }
}
BENCHMARK(generateWorld)->Unit(benchmark::kMillisecond);

void drawFrame(benchmark::State& state) {
    Marathon marathon(0, static_cast<int>(state.range(0)));
    Display::Statistics worst;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < 30; ++frame) {
            marathon.steer();
            marathon.run.frames(1);
        }
        marathon.run.display.render();
        worst.drawCalls = std::max(worst.drawCalls, marathon.run.display.statistics().drawCalls);
        worst.coverage = std::max(worst.coverage, marathon.run.display.statistics().coverage);
    }
    state.counters["most_draw_calls"] = worst.drawCalls;
    state.counters["most_screens"] = worst.coverage;
}
BENCHMARK(drawFrame)->ArgName("width")->Arg(960)->Arg(1280)->Arg(1600)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brisvale::test
