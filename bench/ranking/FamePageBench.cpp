// A page of a ranking of 100,000 players, from the game's request over loopback to the last byte. The budget is 20 ms.

#include "platform/core/Numbers.h"
#include "standins/web/WebStandIns.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

namespace brisvale::standins {
namespace {

// Also the rank of the player who joined last, so the requests below that end at this rank must
// change with it: offset 99976 is 100,000 - 25 + 1.
constexpr int PLAYERS = 100'000;

/// Everybody has run twice. The last to join has scored least, which is the hardest player to find.
class CrowdedService final : public test::TestPlatform {
public:
    CrowdedService() {
        RankingStore store(_home / WebStandIns::RANKING_FILE);
        store.transaction([&] {
            for (int number = 1; number <= PLAYERS; ++number) {
                const auto player = store.addPlayer({"fb", std::to_string(number)}, fmt::format("Player {}", number));
                for (int run = 0; run < 2; ++run) {
                    // Adding 1 keeps everybody else above the last player's 0, even when the
                    // random part comes out as 0.
                    const int fame = number == PLAYERS ? 0 : 1 + toInt(random.next() * 20'000);
                    store.addResult(Season::at(clock.epochMs()), player, fame, fame);
                }
            }
        });
    }

    // The answer arrives through the callback, which writes into the local `body`, so settle() has
    // to run before the return. If no answer comes, the string stays empty and page() reports an
    // error.
    std::string fetch(const std::string& path) {
        std::string body;
        const Handle request =
            http.get(_web.rankingUrl() + path, [&](const HttpResponse& answer) { body = answer.body; });
        settle();
        return body;
    }

private:
    // Declared before `_web`, whose initializer takes its path. Destruction runs the other way
    // round, so the folder outlives the service.
    test::TemporaryFolder _home;
    WebStandIns _web{settings, clock, DataHome(_home.path())};
};

void page(benchmark::State& state, const std::string& path, int lastRank) {
    // Built on the first call and shared by all six benchmarks, so the 200,000 results are written
    // once, ahead of the timed loop.
    static CrowdedService service;
    // The whole element is matched, so that rank 25 is not found in 250.
    const std::string lastRow = fmt::format("<rang>{}</rang>", lastRank);
    for ([[maybe_unused]] const auto iteration : state) {
        if (service.fetch(path + "&count=25").find(lastRow) == std::string::npos) {
            state.SkipWithError("the page is not the one asked for");
            break;
        }
    }
}

void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(page, fameTop, "/fameranking?offset=1", 25)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(page, fameLast, "/fameranking?offset=99976", PLAYERS)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(page, fameAroundLastPlayer, "/fameranking?socialid=100000&socialorigin=fb", PLAYERS)
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(page, bestRunTop, "/bestfameranking?offset=1", 25)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(page, bestRunLast, "/bestfameranking?offset=99976", PLAYERS)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(page, bestRunAroundLastPlayer, "/bestfameranking?socialid=100000&socialorigin=fb", PLAYERS)
    ->Apply(inRealMilliseconds);

} // namespace
} // namespace brisvale::standins
