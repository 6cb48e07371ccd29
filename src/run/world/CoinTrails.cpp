/*
 * Places coins in the draft at fixed steps from a trampoline, a cannon or a glider, with one draw
 * to choose the pattern. Since y grows downward, heights are subtracted and the glider's descent
 * is added.
 */
#include "run/world/CoinTrails.h"

#include "assets/GameConfig.h"

namespace brisvale {

void addTrampolinCoinChain(WorldDraft& world, const TilePartToAdd& trampolin) {
    const int draw = world.draw();
    if (draw >= 75) {
        return;
    }
    // Below 50 the coins are spread out, from 50 to 74 they sit closer together. For k = 4 the
    // coin is 240 ahead and 900 above the floor level.
    for (const int k : draw < 50 ? std::array{2, 4, 6} : std::array{4, 5, 6}) {
        world.addElement(ElementKind::COIN, trampolin.x + 60 * k, GameConfig::FLOORLEVEL - 100 - 200 * k);
    }
}

bool addCanonCoinChain(WorldDraft& world, const TilePartToAdd& canon) {
    const auto addCoin = [&](int ahead, int height) {
        world.addElement(ElementKind::COIN, canon.x + world.metrics.canon + ahead, canon.y - height);
    };
    const int draw = world.draw();
    if (draw < 40) {
        int ahead = 0;
        // Nine coins, 200 apart; the peak of 650 is the fifth, 1000 ahead.
        for (const int height : {450, 500, 550, 600, 650, 550, 450, 350, 250}) {
            ahead += 200;
            addCoin(ahead, height);
        }
        return true;
    }
    // A block of three by three, which does not count as an arc.
    if (draw < 80) {
        for (const int height : {750, 630, 510}) {
            for (const int ahead : {800, 1000, 1200}) {
                addCoin(ahead, height);
            }
        }
    }
    return false;
}

void addGliderCoinChain(WorldDraft& world, const TilePartToAdd& glider, bool isShort) {
    if (world.draw() >= 66) {
        return;
    }
    // The last coin is 900 ahead and 180 lower on a short flight, 1200 and 240 on a long one.
    for (int coin = 1; coin <= (isShort ? 3 : 4); ++coin) {
        world.addElement(ElementKind::COIN, glider.x + 300 * coin, glider.y + 60 * coin);
    }
}

} // namespace brisvale
