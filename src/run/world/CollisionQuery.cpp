/*
 * Settles one step of the runner against the world. The tests run in a fixed order: a fall down a
 * hole, the crowd, enemies, elements, then platforms and floors, and the first one that gives an
 * answer ends the query. Touching has side effects on the runner, such as death, coins or a new
 * jump, so a query is not a mere lookup. The pieces are only read; the one state kept here is the
 * sum for the next trophy.
 */
#include "run/world/CollisionQuery.h"

#include "assets/GameConfig.h"
#include "run/runner/Runner.h"
#include "run/world/LivePieces.h"
#include "run/world/Meute.h"
#include "run/world/WorldGenerator.h"

namespace brisvale {
namespace {

constexpr int FLOORLEVEL = GameConfig::FLOORLEVEL;
/// How much further he falls through a hole than into a pit before he is lost.
constexpr int HOLE_DEPTH = 200;

Contact contactOf(const Runner& runner, int lastY) {
    return {runner.runnerAnimation().box(), lastY, runner.boosting(), runner.spectator()};
}

// Measured at the top of his box, so he is out of sight below the floor line first: with a height
// of 150 he is lost in a pit at 150 below floor level, and in a hole at 350. A spectator is never
// lost this way.
void dieIfDeeperThan(Runner& runner, int depth) {
    const Rect box = runner.runnerAnimation().box();
    if (box.y >= FLOORLEVEL + box.height + depth && !runner.spectator()) {
        runner.diedByFalling();
    }
}

} // namespace

CollisionQuery::CollisionQuery(const LivePieces& pieces)
    : _pieces(pieces), _rewardedPoints(WorldGenerator::REWARD_INTERVAL) {}

int CollisionQuery::groundCollison(Runner& runner, const Meute* crowd, double jumpSpeed, int lastY) {
    // Once he is in a hole nothing else can touch or hold him.
    if (runner.fallDownHole()) {
        dieIfDeeperThan(runner, HOLE_DEPTH);
        return NO_GROUND;
    }
    if (crowd != nullptr && crowd->checkCollision(runner)) {
        runner.dieByStumble();
        return FLOORLEVEL;
    }
    // A deadly enemy does not end the query; elements and ground are still tried.
    touchEnemies(runner, lastY);
    if (const std::optional<int> answer = touchElements(runner, lastY)) {
        return *answer;
    }
    // While he rises or hangs, platforms and floors let him through.
    if (jumpSpeed <= 0) {
        return NO_GROUND;
    }
    if (const std::optional<int> platform = findPlatform(runner.runnerAnimation().box(), lastY)) {
        return *platform;
    }
    if (const std::optional<int> floor = findFloor(runner)) {
        runner.noJumpDown();
        return *floor;
    }
    // Moving down with nothing beneath him, he may be in a pit.
    dieIfDeeperThan(runner, 0);
    return NO_GROUND;
}

void CollisionQuery::touchEnemies(Runner& runner, int lastY) const {
    const Contact contact = contactOf(runner, lastY);
    for (const auto& enemy : _pieces.enemies()) {
        // An enemy counts only once his box's x has reached the enemy's own.
        if (contact.box.x >= enemy->x() && enemy->checkForCollision(contact.box) &&
            enemy->checkReaction(contact) == Reaction::DEAD) {
            runner.diedByCollision();
        }
    }
}

std::optional<int> CollisionQuery::touchElements(Runner& runner, int lastY) {
    Contact contact = contactOf(runner, lastY);
    for (const auto& element : _pieces.elements()) {
        if (!element->checkForCollision(contact.box)) {
            continue;
        }
        if (const std::optional<int> answer = react(runner, *element, element->checkReaction(contact))) {
            return answer;
        }
        // The reaction may have moved him.
        contact = contactOf(runner, lastY);
    }
    return std::nullopt;
}

// An answer ends the walk over the elements; an empty one lets the next element have its turn, as
// after a coin.
std::optional<int> CollisionQuery::react(Runner& runner, const InteractionElement& element, Reaction reaction) {
    switch (reaction) {
    case Reaction::FALL_IN_HOLE:
        runner.fallingDownHole();
        return NO_GROUND;
    case Reaction::DEAD:
        runner.diedByCollision();
        break;
    case Reaction::JUMPED_ON:
        runner.noJumpDown();
        return element.topY() + 1;
    case Reaction::BUMBED_HEAD:
        runner.jumpDown();
        // Moves him just below the underside, which is why touchElements() measures his box
        // afresh.
        runner.runnerAnimation().setY(element.bottomY() + 1);
        break;
    case Reaction::COLLECTED:
        collect(runner, element);
        break;
    case Reaction::STOLPERED:
        runner.stolper();
        break;
    case Reaction::TRAMPOLIN_JUMP:
        runner.jumpOnTrampolin();
        return element.topY();
    case Reaction::CANON_SHOT:
        // Still rising from the shot, he may touch the cannon again, and this must not fire him a
        // second time.
        if (runner.inCanonFlight() && runner.jumpSpeed() < 0) {
            return NO_GROUND;
        }
        runner.canonShot();
        return element.topY();
    case Reaction::GOT_GLIDER:
        // With a glider already collected, another one is passed over and the walk goes on.
        if (!runner.gliderCollected()) {
            runner.gotGlider();
            return element.topY();
        }
        break;
    case Reaction::DESTROYED:
    case Reaction::NONE:
        break;
    }
    return std::nullopt;
}

void CollisionQuery::collect(Runner& runner, const InteractionElement& element) {
    if (element.type() == ElementKind::COIN) {
        runner.collectCoin();
    } else if (element.type() == ElementKind::BOOST) {
        runner.collectBoost();
    } else if (element.type() == ElementKind::POKAL) {
        // The first trophy pays one interval, the second two, the third three. The sum is raised
        // last, so that the payment and its display agree.
        runner.collectDistanceReward(_rewardedPoints);
        runner.runnerAnimation().playDistanceReward(_rewardedPoints);
        _rewardedPoints += WorldGenerator::REWARD_INTERVAL;
    }
}

std::optional<int> CollisionQuery::findPlatform(const Rect& box, int lastY) const {
    for (const auto& platform : _pieces.platforms()) {
        // Compares where his feet were before this step. With a platform at 400 and a height of
        // 100, a lastY of 300 can land, while 310 was already below the top.
        const bool cameFromBelow = lastY + box.height > platform->y();
        if (cameFromBelow) {
            continue;
        }
        // Stopping here relies on platforms being listed from left to right. The limit is one
        // width before the platform: at 1000 with a width of 300 it is 700.
        if (box.right() < platform->x() - platform->width()) {
            break;
        }
        if (platform->checkForCollision(box)) {
            return toInt(platform->y());
        }
    }
    return std::nullopt;
}

std::optional<int> CollisionQuery::findFloor(const Runner& runner) const {
    const Rect box = runner.runnerAnimation().box();
    // His feet have not come down to floor level yet.
    if (box.bottom() < FLOORLEVEL) {
        return std::nullopt;
    }
    for (const auto& floor : _pieces.floors()) {
        // Relies on the same order from left to right: later floors would lie further ahead still.
        if (floor->x() > box.right()) {
            break;
        }
        // A ghost runs over pits.
        if (floor->checkForCollision(box) || runner.spectator()) {
            return toInt(floor->y());
        }
    }
    return std::nullopt;
}

} // namespace brisvale
