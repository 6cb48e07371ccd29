/*
 * Adds walking and falling to the straight flight of `FlyingEnemy`. After each move it measures
 * the gap below its feet and either stays upright or tilts and drops. The walking sound loops from
 * `startFly` until the enemy leaves the stage or is destroyed, and `_leavingStage` records that it
 * is running.
 */
#include "run/elements/Enemy.h"

#include "kit/sound/SoundManager.h"

#include <cmath>

namespace brisvale {
namespace {

/// Radians.
constexpr double FALLING_TILT = -0.2;

} // namespace

Enemy::Enemy(int number) : FlyingEnemy(ElementKind::ENEMY, number, fmt::format("Lvl1_Enemy_{}", number)) {}

Enemy::~Enemy() {
    stopSound();
}

void Enemy::fly(int dx, int dxBase, const Ground& ground) {
    FlyingEnemy::fly(dx, dxBase, ground);
    if (!started()) {
        return;
    }
    // The tilt of the last step would distort the edges that the gap is measured from.
    mc()->setRotation(0);
    const std::optional<double> gap = gapToGround(ground);
    if (gap && *gap <= 1) {
        return;
    }
    mc()->setRotation(FALLING_TILT);
    const int drop = std::abs(dxBase);
    // It falls as far as `dxBase` moves it sideways, but not through the surface: with a drop of
    // 12 and a gap of 5 it falls 4, and the remaining 1 counts as standing. Over a pit it falls
    // the full 12.
    setY(y() + (gap && drop > *gap ? *gap - 1 : drop));
}

void Enemy::startFly() {
    if (started()) {
        return;
    }
    FlyingEnemy::startFly();
    if (!info().moveSound.empty()) {
        SoundManager::inst().startLoopSound(info().moveSound);
        _leavingStage = mc()->on(Node::REMOVED_FROM_STAGE, [this] { stopSound(); });
    }
}

void Enemy::reset() {
    FlyingEnemy::reset();
    // One that left the screen in mid-fall would otherwise be measured askew, and placed above the ground.
    mc()->setRotation(0);
}

std::optional<double> Enemy::gapToGround(const Ground& ground) const {
    const double feet = bottomY() + info().hitBottom;
    const double left = x();
    const double rightEdge = right();
    const auto liesBelow = [&](const LevelElement& piece) {
        // A surface above the feet does not count, so an enemy that has sunk past an edge is not
        // lifted back.
        return piece.x() < rightEdge && piece.right() > left && piece.y() >= feet;
    };
    std::optional<double> gap;
    for (const auto& platform : ground.platforms) {
        if (liesBelow(*platform) && (!gap || platform->y() - feet < *gap)) {
            gap = platform->y() - feet;
        }
    }
    // Floors are asked only where no platform lies below.
    if (gap) {
        return gap;
    }
    for (const auto& floor : ground.floors) {
        if (liesBelow(*floor)) {
            return floor->y() - feet;
        }
    }
    return std::nullopt;
}

void Enemy::stopSound() {
    // Only an enemy whose own loop is running may stop it, and the sound service may be gone
    // already.
    if (SoundManager* sounds = SoundManager::instOrNull(); sounds != nullptr && _leavingStage.active()) {
        sounds->stopLoopSound(info().moveSound);
    }
    _leavingStage.cancel();
}

} // namespace brisvale
