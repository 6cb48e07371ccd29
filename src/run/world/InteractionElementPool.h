#pragma once

#include "run/elements/InteractionElement.h"
#include "run/world/KeyedPool.h"

namespace brisvale {

class GameConfig;

/// A run's idle elements, by kind and variant, with their clips stopped. Each is made whole before it goes out again.
/// Coins and boosts go out in the order in which they came back; trophies and holes are not kept.
class InteractionElementPool final {
public:
    using ElementPtr = std::unique_ptr<InteractionElement>;

    explicit InteractionElementPool(const GameConfig& config);

    /// Null for a floor or a platform.
    ElementPtr getObj(ElementKind kind, int variant = 1);
    void returnObj(ElementPtr element);

    /// Makes one idle coin whole ahead of its use, working from the newest to the oldest and round again.
    void cleanCoins();

private:
    using Pool = KeyedPool<std::pair<ElementKind, int>, ElementPtr>;

    Pool _pool;
    std::ptrdiff_t _cleanIndex;
};

} // namespace brisvale
