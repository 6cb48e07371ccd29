/*
 * Plans one platform per call of `lay`, with a possible second one, a trampoline, cannon or
 * glider, and the platform to land on. Records go straight into the world's queues, while the
 * layout tells the caller what was laid and where it ends. The last platform and the state of a
 * cannon chain carry over between calls. Each draw uses up a random number, so adding, dropping or
 * reordering one changes the rest of the world.
 */
#include "run/world/PlatformPlanner.h"

#include "assets/GameConfig.h"
#include "run/RandomQueues.h"
#include "run/world/CoinTrails.h"

namespace brisvale {
namespace {

constexpr int LOW = GameConfig::PLATTFORMLEVEL_1;
constexpr int MIDDLE = GameConfig::PLATTFORMLEVEL_2;
constexpr int HIGH = GameConfig::PLATTFORMLEVEL_3;

/// Above the top row comes the lowest again.
int rowAbove(int level) {
    if (level == LOW) {
        return MIDDLE;
    }
    return level == MIDDLE ? HIGH : LOW;
}

} // namespace

PlatformLayout PlatformPlanner::lay(int x, bool overPit) {
    PlatformLayout layout;
    // Within a chain `x` and `overPit` are ignored, since the last cannon has already fixed where
    // the next platform stands.
    if (inChain()) {
        layout.first = chainPlatform();
    } else {
        // Over a pit the size is 2 or 3, so the smallest platform does not occur there.
        const int size = overPit ? variantOf(_world.draw(), 2) + 1 : drawSize();
        const int type = drawType(size);
        layout.first = _world.makePart(ElementKind::PLATFORM, x, drawLevel());
        shape(*layout.first, size, type);
        placeAfterLast(layout);
    }
    // The platforms are queued before the extras are chosen, as the argument is evaluated first.
    addExtras(layout, queuePlatforms(layout));

    layout.first->noRoof = layout.first->y != HIGH && !layout.second && !layout.followUp;
    // The next call measures from this platform, so one that was laid to land on takes precedence.
    _lastPlatform = layout.followUp ? layout.followUp : layout.second ? layout.second : layout.first;
    return layout;
}

int PlatformPlanner::drawSize() {
    // The first draw only decides whether size 3 is possible; the second picks the size.
    const int sizes = _world.draw() < 90 ? 2 : 3;
    return variantOf(_world.draw(), sizes);
}

int PlatformPlanner::drawType(int size) {
    return variantOf(_world.draw(), _world.metrics.platformVariants(size));
}

int PlatformPlanner::drawLevel() {
    const int draw = _world.draw();
    if (draw <= 50) {
        return LOW;
    }
    return draw <= 80 ? MIDDLE : HIGH;
}

// The width follows from size and type, so a change to either has to go through here.
void PlatformPlanner::shape(TilePartToAdd& platform, int size, int type) const {
    platform.size = size;
    platform.type = type;
    platform.width = _world.metrics.platformWidth(size, type);
}

// Takes a draw for the row only when no level is given. The caller has to queue the result.
PartPtr PlatformPlanner::setPlattformVals(int x, std::optional<int> level) {
    const int size = drawSize();
    const int type = drawType(size);
    PartPtr platform = _world.makePart(ElementKind::PLATFORM, x, level ? *level : drawLevel());
    shape(*platform, size, type);
    return platform;
}

PartPtr PlatformPlanner::chainPlatform() {
    drawLevel(); // Every first platform takes this draw, though a chain keeps to its row.
    PartPtr platform = _world.makePart(ElementKind::PLATFORM, _chainAnchor, MIDDLE);
    shape(*platform, 1, _chain == Chain::Ends ? 2 : 1);
    return platform;
}

// Keeps the drawn row only where the runner can get there from the last platform.
void PlatformPlanner::placeAfterLast(PlatformLayout& layout) {
    TilePartToAdd& platform = *layout.first;
    if (!_lastPlatform) {
        platform.y = LOW;
        return;
    }
    // A platform that would overlap the last one is pushed to its end: with the last ending at
    // 1300, one at 1200 moves to 1300. If both share a row it also changes to the next.
    if (_lastPlatform->right() > platform.x) {
        platform.x = _lastPlatform->right();
        if (platform.y == _lastPlatform->y) {
            platform.y = rowAbove(platform.y);
        }
    } else if (platform.x - 1000 < _lastPlatform->right() && _lastPlatform->y == LOW && platform.y == HIGH) {
        // Less than 1000 units after a low platform, the top row is lowered to the middle one.
        platform.y = MIDDLE;
    } else if (_world.draw() < 30) {
        addTrampolin(layout);
    } else {
        // The drawn row is dropped here too.
        platform.y = LOW;
    }
}

void PlatformPlanner::addTrampolin(PlatformLayout& layout) {
    TilePartToAdd& platform = *layout.first;
    const int width = _world.metrics.trampolin;
    TilePartToAdd& trampolin = _world.addElement(ElementKind::TRAMPOLIN, platform.x - width, GameConfig::FLOORLEVEL);
    trampolin.width = width;
    // The second draw is taken only beyond 400 metres. From here on `inChain` holds, so this
    // platform gets no second one and receives the chain's first cannon.
    if (_world.metres > 400 && _world.draw() < 10) {
        _chain = Chain::Starts;
        _chainEndChance = 50;
        shape(platform, 1, 1);
    } else if (platform.size == 1) {
        shape(platform, 3, drawType(3));
    }
    // With the platform planned at 2000 and a trampoline 150 wide, the trampoline stands at 1850
    // and the platform moves to 2550.
    platform.x = trampolin.x + 700;
    platform.y = HIGH;
    addTrampolinCoinChain(_world, trampolin);
    layout.hasTrampolin = true;
}

TilePartToAdd& PlatformPlanner::queuePlatforms(PlatformLayout& layout) {
    PartPtr last = layout.first;
    if (!inChain() && _world.draw() <= 30) {
        layout.second = setPlattformVals(layout.first->x + 400, rowAbove(layout.first->y));
        // The platform that reaches further is queued last and carries the extras. If the first
        // ends at 1900 and the second at 1700, that is the first.
        const bool firstReachesFurther = layout.first->right() > layout.second->right();
        _world.queues.floors.add(firstReachesFurther ? layout.second : layout.first);
        last = firstReachesFurther ? layout.first : layout.second;
    }
    _world.queues.floors.add(last);
    layout.end = last->right();
    return *last;
}

void PlatformPlanner::addExtras(PlatformLayout& layout, TilePartToAdd& last) {
    // Tested before `inChain`, which still holds for the closing platform. That one gets a glider
    // in place of a cannon, and its follow-up goes into the element queue.
    if (_chain == Chain::Ends) {
        _chain = Chain::None;
        addGlider(layout, last, _world.queues.elements);
    } else if (inChain()) {
        addChainCanon(layout);
    } else if (last.y != LOW && drawGlider(layout.hasTrampolin)) {
        addGlider(layout, last, _world.queues.floors);
    } else if (last.y != HIGH && last.size > 1 && _world.draw() < 10) {
        addSingleCanon(layout, last);
    }
}

// One in ten, and after a trampoline a second chance.
bool PlatformPlanner::drawGlider(bool afterTrampolin) {
    if (_world.draw() < 10) {
        return true;
    }
    return afterTrampolin && _world.draw() < 40;
}

const TilePartToAdd& PlatformPlanner::addCanon(TilePartToAdd& platform) {
    platform.canon = true;
    return _world.addElement(ElementKind::CANON, platform.right() - _world.metrics.canon, platform.y);
}

void PlatformPlanner::addChainCanon(PlatformLayout& layout) {
    addCanonCoinChain(_world, addCanon(*layout.first));
    // The gap runs from this platform's right edge to the next platform: from 5000, at 1000
    // metres, it gives 5000 + 1400 + 150 = 6550.
    int gap = 1400;
    if (_chain == Chain::Starts) {
        _chain = Chain::Runs;
        gap = 1500;
    } else if (_world.draw() < _chainEndChance) {
        _chain = Chain::Ends;
        gap = 1900;
    } else {
        // Each cannon that does not end the chain makes the end likelier: the limit goes from 50
        // to 70, then 90, then 110.
        _chainEndChance += 20;
    }
    // The runner gets faster with the distance, and so flies further.
    _chainAnchor = toInt(layout.first->right() + gap + 0.15 * _world.metres);
    // Replaces the end that `queuePlatforms` has set.
    layout.end = 0;
}

void PlatformPlanner::addSingleCanon(PlatformLayout& layout, TilePartToAdd& platform) {
    const TilePartToAdd& canon = addCanon(platform);
    const bool withCoins = _world.draw() >= 50;
    // Without a coin trail, by the draw or because none was laid, a platform on the same row gives
    // the runner a place to land.
    if (withCoins && addCanonCoinChain(_world, canon)) {
        layout.end = _world.lastElement().x;
    } else {
        addFollowUp(layout, platform.right() + 1600, platform.y, _world.queues.floors);
    }
}

void PlatformPlanner::addGlider(PlatformLayout& layout, TilePartToAdd& platform, PartQueue& followUpQueue) {
    platform.glider = true;
    const TilePartToAdd& glider = _world.addElement(ElementKind::GLIDER, platform.right(), platform.y);
    const bool fromTop = platform.y == HIGH;
    const int draw = _world.draw();
    // A short flight leads one row down, 1000 units on. A long one from the top leads to the
    // lowest row after 2000, and a long one from the middle has no platform to follow.
    const bool isShort = fromTop ? draw < 20 : draw >= 80;
    addGliderCoinChain(_world, glider, isShort);
    if (isShort) {
        addFollowUp(layout, glider.x + 1000, fromTop ? MIDDLE : LOW, followUpQueue);
    } else if (fromTop) {
        addFollowUp(layout, glider.x + 2000, LOW, followUpQueue);
    } else {
        // Must come after the coin trail, so that the end is the last element laid.
        layout.end = _world.lastElement().x;
    }
}

void PlatformPlanner::addFollowUp(PlatformLayout& layout, int x, int level, PartQueue& queue) {
    layout.followUp = setPlattformVals(x, level);
    queue.add(layout.followUp);
    layout.end = layout.followUp->right();
}

} // namespace brisvale
