/*
 * Makes, stocks and lends out the elements of a run. An element that is kept is put to rest on its
 * way in and reset on its way out, so callers get it ready for use. Kinds that are not kept skip
 * the pool: they are made for each request and destroyed when they are returned.
 */
#include "run/world/InteractionElementPool.h"

#include "assets/GameConfig.h"
#include "run/elements/Block.h"
#include "run/elements/Canon.h"
#include "run/elements/Collectibles.h"
#include "run/elements/Enemy.h"
#include "run/elements/Glider.h"
#include "run/elements/Hole.h"
#include "run/elements/Stolper.h"
#include "run/elements/Trampolin.h"

#include <algorithm>

namespace brisvale {
namespace {

using enum ElementKind;

constexpr int COINS_AT_START = 60;

std::unique_ptr<InteractionElement> makeElement(ElementKind kind, int variant) {
    switch (kind) {
    case BLOCK:
        return std::make_unique<Block>(variant);
    case COIN:
        return std::make_unique<Coin>(variant);
    case BOOST:
        return std::make_unique<Boost>(variant);
    case STOLPER:
        return std::make_unique<Stolper>(variant);
    case FLYING_ENEMY:
        return std::make_unique<FlyingEnemy>(variant);
    case ENEMY:
        return std::make_unique<Enemy>(variant);
    case TRAMPOLIN:
        return std::make_unique<Trampolin>(variant);
    case CANON:
        return std::make_unique<Canon>(variant);
    case GLIDER:
        return std::make_unique<Glider>(variant);
    case HOLE:
        return std::make_unique<Hole>(variant);
    case POKAL:
        return std::make_unique<RewardPokal>(variant);
    // The ground has pools of its own, so there is nothing to make here.
    case PLATFORM:
    case FLOOR:
        break;
    }
    return nullptr;
}

// Each kind for which makeElement() gives null must be excluded here, as the pool's users call
// methods on what they get without a test.
bool isKept(ElementKind kind) {
    return kind != POKAL && kind != HOLE && kind != PLATFORM && kind != FLOOR;
}

bool circulates(ElementKind kind) {
    return kind == COIN || kind == BOOST;
}

// Coins and boosts share one list whatever their variant: a request for coin 3 looks in the list
// of coin 1.
std::pair<ElementKind, int> keyOf(ElementKind kind, int variant) {
    return {kind, circulates(kind) ? 1 : variant};
}

} // namespace

InteractionElementPool::InteractionElementPool(const GameConfig& config) : _cleanIndex(COINS_AT_START - 1) {
    const auto fill = [this](ElementKind kind, int variants, int each) {
        for (int variant = 1; variant <= variants; ++variant) {
            _pool.fill(keyOf(kind, variant), each, [&] {
                ElementPtr element = makeElement(kind, variant);
                // Stocked elements wait in the same state as returned ones.
                element->rest();
                return element;
            });
        }
    };
    fill(BLOCK, config.BLOCK_COUNT, 2);
    fill(STOLPER, config.STUMBLE_COUNT, 4);
    fill(CANON, 1, 1);
    fill(TRAMPOLIN, 1, 1);
    fill(COIN, 1, COINS_AT_START);
    fill(BOOST, 1, 10);
}

InteractionElementPool::ElementPtr InteractionElementPool::getObj(ElementKind kind, int variant) {
    const auto make = [&] { return makeElement(kind, variant); };
    // Also the way out for floors and platforms, whose null must not reach the reset below.
    if (!isKept(kind)) {
        return make();
    }
    ElementPtr element =
        _pool.take(keyOf(kind, variant), make, circulates(kind) ? Pool::Order::Oldest : Pool::Order::Newest);
    // Runs for a newly made element as well as for a pooled one.
    element->reset();
    return element;
}

// The element must not be null. One that is not kept is destroyed when its pointer goes out of
// scope.
void InteractionElementPool::returnObj(ElementPtr element) {
    if (isKept(element->type())) {
        element->rest();
        // Taken before the move, which leaves the pointer empty.
        const auto key = keyOf(element->type(), element->number());
        _pool.giveBack(key, std::move(element));
    }
}

void InteractionElementPool::cleanCoins() {
    const std::vector<ElementPtr>& coins = _pool.idle(keyOf(COIN, 1));
    if (coins.empty()) {
        return;
    }
    const std::ptrdiff_t last = std::ssize(coins) - 1;
    // The list may have shrunk since the last call. With three idle coins an index of 59 is cut to
    // 2, and the calls then clean 2, 1, 0 and 2 again.
    _cleanIndex = std::min(_cleanIndex, last);
    coins[_cleanIndex]->reset();
    _cleanIndex = _cleanIndex > 0 ? _cleanIndex - 1 : last;
}

} // namespace brisvale
