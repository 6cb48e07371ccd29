// One frame of the ranking screen, whose club table and player table show what the ranking service answered: a normal
// answer of seven rows, the long answers of a hostile service (those past the game's limit on an answer are refused,
// and the tables show their error), and the largest that fits under that limit. It needs a display, such as xvfb-run's,
// and a process of its own for the peak of memory to be its own.

#include "account/AccountContext.h"
#include "account/WebServiceManager.h"
#include "platform/display/Gestures.h"
#include "platform/net/HttpClient.h"
#include "real/RealGame.h"
#include "screens/GameContainer.h"
#include "screens/tables/ClubHighScoreTableRankingScreen.h"
#include "screens/tables/PlayerHighScoreTableScene.h"
#include "standins/web/http/HttpServer.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>

namespace brisvale::test {
namespace {

constexpr int NORMAL = 7;
/// As many rows as fit under the limit.
constexpr int LARGEST = -1;
constexpr int FRAMES = 240;
/// From the change to the ranking screen, long enough for both tables to have been loaded and filled.
constexpr double SETTLING_MS = 3000;
/// The lists are kept gliding, so that rows come into view and leave it.
constexpr int FRAMES_A_SWIPE = 40;

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// An answer of `count` rows made by `row`, or of as many as fit under the limit on an answer.
std::string answer(std::string_view head, std::string_view foot, int count,
                   const std::function<std::string(int)>& row) {
    const std::size_t limit = AccountContext::MAX_ANSWER_BYTES;
    std::string text(head);
    for (int number = 1; number <= count || count == LARGEST; ++number) {
        const std::string next = row(number);
        if (count == LARGEST && text.size() + next.size() + foot.size() > limit) {
            break;
        }
        text += next;
    }
    return text + std::string(foot);
}

std::string clubTable(int count) {
    return answer(
        "<clubtabelle><season><name>S1</name></season><tabelle>", "</tabelle></clubtabelle>", count, [](int number) {
            return fmt::format("<eintrag><club><id>{0}</id><name>C{0}</name></club><points>{1}</points></eintrag>",
                               number, 900'000 - number);
        });
}

std::string famePage(int count) {
    const std::string head = fmt::format("<ranking><total>{}</total><rangliste>", 1'000'000);
    return answer(head, "</rangliste></ranking>", count, [](int number) {
        return fmt::format(
            "<eintrag><rang>{0}</rang><name>P{0}</name><fame>{1}</fame><bestfame>{1}</bestfame></eintrag>", number,
            900'000 - number);
    });
}

/// A ranking service whose club tables and player pages have seven rows until it is told to give as many as it was
/// made with.
class LongService final {
public:
    LongService(int clubRows, int fameRows) : _clubTable(clubTable(clubRows)), _famePage(famePage(fameRows)) {}

    std::string url() const { return _server.url() + "/QuorvikServlet"; }
    void lengthen() { _long = true; }

private:
    standins::Reply answer(const standins::Request& request) const {
        const std::string& step = request.steps().back();
        if (step == "login") {
            return {.body =
                        fmt::format("<user><id>1</id><name>{}</name><club>2</club><socialOrigin>{}</socialOrigin>"
                                    "<socialId>{}</socialId></user>",
                                    request.raw("displayname"), request.raw("socialorigin"), request.raw("socialid"))};
        }
        if (step == "clublist") {
            std::string clubs = "<clubs>";
            for (int id = 1; id <= NORMAL; ++id) {
                clubs += fmt::format("<club><id>{0}</id><name>C{0}</name></club>", id);
            }
            return {.body = clubs + "</clubs>"};
        }
        if (step == "clubtabelle") {
            return {.body = _long ? _clubTable : _normalClubTable};
        }
        if (step == "fameranking" || step == "bestfameranking") {
            return {.body = _long ? _famePage : _normalFamePage};
        }
        return {.body = "<ok/>"};
    }

    const std::string _normalClubTable = clubTable(NORMAL);
    const std::string _normalFamePage = famePage(NORMAL);
    const std::string _clubTable;
    const std::string _famePage;
    std::atomic<bool> _long = false;
    standins::HttpServer _server{[this](const standins::Request& request) { return answer(request); }};
};

/// Runs the frames of `real` for that long from `since`, and gives the longest.
double longestFrameFor(RealGame& real, double since, double ms) {
    const Clock& clock = real.desktop.clock;
    double longest = 0;
    double last = since;
    real.runUntil([&] {
        longest = std::max(longest, clock.now() - std::exchange(last, clock.now()));
        return clock.now() - since > ms;
    });
    return longest;
}

/// The game logs in with normal answers. Then the ranking screen is shown and the tables are loaded again, with the
/// answers that are measured: the player table's as it comes on the stage, the club tables' by the reload.
void tableScreenFrame(benchmark::State& state, int clubRows, int fameRows) {
    LongService service(clubRows, fameRows);
    RealGame real(service.url());
    real.logIn();
    const Clock& clock = real.desktop.clock;

    service.lengthen();
    const double change = clock.now();
    GameContainer::inst().gotoScreen(GameContainer::GAME_RANKING, false);
    WebServiceManager::inst().reloadTables();
    double longest = longestFrameFor(real, change, SETTLING_MS);

    const Point clubs = middleOnScreen(ClubHighScoreTableRankingScreen::inst()->list());
    const Point players = middleOnScreen(PlayerHighScoreTableScene::inst()->list());
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (frame++ % FRAMES_A_SWIPE == 0) {
            const double way = frame % (2 * FRAMES_A_SWIPE) == 1 ? -200 : 200;
            swipe(real.desktop.display, clubs, {clubs.x, clubs.y + way});
            swipe(real.desktop.display, players, {players.x, players.y + way});
        }
        const double start = clock.now();
        real.desktop.frame();
        const double ms = clock.now() - start;
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["club_rows"] = static_cast<double>(ClubHighScoreTableRankingScreen::inst()->rows().size());
    state.counters["player_rows"] = static_cast<double>(PlayerHighScoreTableScene::inst()->list().items().size());
    state.counters["longest_frame_ms"] = longest;
    state.counters["peak_resident_mb"] = peakResidentMegabytes();
}

void framesByHand(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FRAMES);
}

BENCHMARK_CAPTURE(tableScreenFrame, normal, NORMAL, NORMAL)->Apply(framesByHand);
BENCHMARK_CAPTURE(tableScreenFrame, clubs10000, 10'000, NORMAL)->Apply(framesByHand);
BENCHMARK_CAPTURE(tableScreenFrame, clubs45000, 45'000, NORMAL)->Apply(framesByHand);
BENCHMARK_CAPTURE(tableScreenFrame, players30000, NORMAL, 30'000)->Apply(framesByHand);
BENCHMARK_CAPTURE(tableScreenFrame, largest, LARGEST, LARGEST)->Apply(framesByHand);

} // namespace
} // namespace brisvale::test
