/*
 * Moves an enemy with the world until it is started, and from then on at its own speed as well.
 * `Enemy` builds on the same movement and touch test, with records from another table.
 */
#include "run/elements/FlyingEnemy.h"

#include "assets/GameConfig.h"

namespace brisvale {

FlyingEnemy::FlyingEnemy(int number)
    : FlyingEnemy(ElementKind::FLYING_ENEMY, number, fmt::format("Lvl1_FlyingEnemy_{}", number)) {}

FlyingEnemy::FlyingEnemy(ElementKind type, int number, const std::string& textureName)
    : InteractionElement(type, number, textureName, true) {
    const GameConfig& config = GameConfig::inst();
    _enemyInfo = (type == ElementKind::ENEMY ? config.ENEMYS : config.ENEMYSFLYING).at(textureName);
    setDestruction(_enemyInfo.destructionAni);
}

void FlyingEnemy::fly(int dx, int dxBase, const Ground& /*ground*/) {
    // With `dx` -12, `dxBase` -10 and a speed factor of 150 it moves by -12 before the start and
    // by -15 - 12 = -27 after it.
    moveBy(_startFlying ? static_cast<double>(dxBase) * _enemyInfo.speedFactor / 100 + dx : dx);
}

Reaction FlyingEnemy::checkReaction(const Contact& runner) {
    const Insets body{_enemyInfo.hitLeft, _enemyInfo.hitTop, _enemyInfo.hitBottom};
    if (runner.spectator || !whole() || outside(body, runner.box)) {
        return Reaction::NONE;
    }
    // The enemy is destroyed either way; the boost only decides the sound and whether the runner
    // survives.
    startDestruction(_enemyInfo.yDestOffSet);
    playSound(runner.boosting ? "Snd_ObjectDestroyed" : "Snd_ObjectHit");
    return runner.boosting ? Reaction::DESTROYED : Reaction::DEAD;
}

void FlyingEnemy::reset() {
    InteractionElement::reset();
    _startFlying = false;
}

} // namespace brisvale
