/*
 * Plays runs in one long-lived game, two to a lap, tours the menus after each lap, and takes stock
 * at that same resting point. Object counts are compared with those of the first lap straight
 * away, so a pile-up throws at once. The heap is judged only at the end, from the whole series.
 */
#include "soak/Marathon.h"

#include "soak/Dice.h"
#include "soak/SensiblePlayer.h"

#include <malloc.h>

#include <algorithm>
#include <numeric>
#include <ostream>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brisvale::test {
namespace {

constexpr int SECOND = Scheduler::FRAME_RATE;
constexpr int RUNS_A_LAP = 2;
/// Until then the heap may grow in steps, as pictures and shaders are needed for the first time.
constexpr std::size_t WARM_UP_LAPS = 10;
constexpr int MOST_KILOBYTES_A_USUAL_LAP = 4;
constexpr int MOST_KILOBYTES_ONCE_WARM = 256;

struct Inventory {
    int heapKilobytes = 0;
    int nodes = 0;
    int listeners = 0;
    int timers = 0;
};

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // glibc counts blocks that it maps separately apart from those in its arenas, so both are
    // needed for the total.
    return heap.uordblks + heap.hblkhd;
#endif
}

Inventory takeInventory(const Handset& handset) {
    return {static_cast<int>(heapBytes() / 1024), Census<Node>::count(), Census<ListenerList::Listener>::count(),
            handset.timerCount()};
}

void requireNoMoreObjects(const Inventory& first, const Inventory& now) {
    // Fewer than after the first lap is fine, so a negative difference can turn up in the message
    // beside the one that grew.
    if (now.nodes > first.nodes || now.listeners > first.listeners || now.timers > first.timers) {
        throw Error("{} nodes, {} listeners and {} timers have piled up", now.nodes - first.nodes,
                    now.listeners - first.listeners, now.timers - first.timers);
    }
}

/// `heap` has the kilobytes after each lap.
void requireFlatHeap(const std::vector<int>& heap) {
    std::vector<int> growth(heap.size());
    std::adjacent_difference(heap.begin(), heap.end(), growth.begin());
    // The first element is the heap's size after the first lap, which `adjacent_difference` copies
    // as it is, and not a growth. At least two laps are needed, or nothing would be left to take
    // the median of.
    growth.erase(growth.begin());
    std::ranges::sort(growth);
    // The median ignores a few big steps: 100, 103, 103 and 150 KB give growths of 3, 0 and 47,
    // whose middle one is 3, which passes.
    if (const int usual = growth[growth.size() / 2]; usual > MOST_KILOBYTES_A_USUAL_LAP) {
        throw Error("the heap grows by {} KB every {} runs", usual, RUNS_A_LAP);
    }
    // A list that doubles when it is full grows in too few laps to show above.
    const int sinceWarm = heap.back() - heap[std::min(WARM_UP_LAPS, heap.size()) - 1];
    // With ten laps or fewer, the last lap is its own baseline and this check can't fail.
    if (sinceWarm > MOST_KILOBYTES_ONCE_WARM) {
        throw Error("the heap has grown by {} KB since the first {} runs", sinceWarm, WARM_UP_LAPS * RUNS_A_LAP);
    }
}

/// Jumps and swipes for up to ten seconds, which the runner may or may not survive.
void run(Handset& handset, SensiblePlayer& player, Dice& dice) {
    player.startRun();
    const Point middle{handset.model().width / 2.0, handset.model().height / 2.0};
    for (int moves = dice.below(20); moves > 0 && !handset.look().runner->died; --moves) {
        // Two times in three the reach is zero, and the swipe ends where it began. Otherwise it
        // goes up to 200 either way along both axes.
        const Point reach = dice.oneIn(3) ? Point{dice.upTo(400) - 200, dice.upTo(400) - 200} : Point{};
        handset.swipe(middle, {middle.x + reach.x, middle.y + reach.y});
        handset.frames(SECOND / 2);
    }
    handset.draw();
    player.endRun();
}

void tourTheMenus(Handset& handset, SensiblePlayer& player) {
    // The order is a path through the screens: `press` waits for each button to show up, and
    // throws if the one before it did not lead there.
    for (const char* button : {"BtnMainMenu_ResultScreen", "rankings", "byTopRun", "byFame", "home", "trophies",
                               "close", "settings", "privacy", "closePage", "help", "BtnCredits_HelptScreen"}) {
        player.press(button);
    }
    player.goHome();
    handset.setActive(false);
    handset.setActive(true);
    handset.frames(SECOND);
    handset.draw();
}

} // namespace

void playMarathon(int runs, std::ostream& table) {
    Handset handset({.adverts = true}, 1);
    SensiblePlayer player(handset);
    Dice dice(1);
    handset.launch();
    player.goHome();
    player.press("chooseClub");
    player.press("club2");
    player.goHome();

    table << " runs   frames  heap KB  nodes  listeners  timers\n";
    std::optional<Inventory> first;
    std::vector<int> heap;
    // Only whole laps are played, as the inner loop does the counting: 5 runs become 6.
    for (int done = 0; done < runs;) {
        for (int i = 0; i < RUNS_A_LAP; ++i, ++done) {
            run(handset, player, dice);
        }
        tourTheMenus(handset, player);
        const Inventory now = takeInventory(handset);
        table << fmt::format("{:5} {:8} {:8} {:6} {:10} {:7}\n", done, handset.frameCount(), now.heapKilobytes,
                             now.nodes, now.listeners, now.timers)
              << std::flush;
        // Keeps the inventory of the first lap for good; that lap is compared with itself.
        first = first.value_or(now);
        requireNoMoreObjects(*first, now);
        heap.push_back(now.heapKilobytes);
    }
    requireFlatHeap(heap);
    handset.quit();
}

} // namespace brisvale::test
