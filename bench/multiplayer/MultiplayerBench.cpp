#include "multiplayer_support/TestClient.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <list>

namespace brisvale::test {
namespace {

using multiplayer::GameManager;

/// From one connector's call, through the server, to the other's host. The goal is a median of at most 1 ms.
void peerMessage(benchmark::State& state) {
    TestPlatform platform;
    Arena arena(platform);
    TestClient ann(arena, "Ann");
    TestClient bob(arena, "Bob");
    ann.game().acceptChallenge(bob.id());
    arena.settle();
    if (bob.game().state() != GameManager::PLAYING) {
        state.SkipWithError("the match did not start");
        return;
    }
    bool arrived = false;
    bob.host.react = [&](const std::string&) { arrived = true; };
    const multiplayer::GameObject status = TestLogic::say("the toucan has the cup");

    std::vector<double> micros;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        arrived = false;
        ann.transport().gameStatusUpdate(bob.id(), status);
        while (!arrived) {
            platform.scheduler.poll();
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(micros);
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(peerMessage)->Iterations(20'000)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// Each client takes several descriptors, which for a crowd is more than the usual soft limit.
void allowManyFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Everybody in the lobbies asks for a quick start at the same moment, until each is in a match with one who agrees.
void crowdFindsMatches(benchmark::State& state) {
    allowManyFiles();
    TestPlatform platform;
    Arena arena(platform);
    std::list<TestClient> crowd;
    std::map<std::string, TestClient*> byId;
    for (int i = 0; i < state.range(0); ++i) {
        TestClient& fan = crowd.emplace_back(arena, "Fan" + std::to_string(i));
        byId[fan.id()] = &fan;
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (TestClient& fan : crowd) {
            fan.game().QuickStart();
        }
        arena.settle();
    }
    const auto matched = std::ranges::count_if(crowd, [&](const TestClient& fan) {
        return fan.game().state() == GameManager::PLAYING && byId.at(fan.game().oppId())->game().oppId() == fan.id();
    });
    state.counters["matched"] = static_cast<double>(matched);
    if (matched != state.range(0)) {
        state.SkipWithError("some clients got no match");
    }
}
BENCHMARK(crowdFindsMatches)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace brisvale::test
