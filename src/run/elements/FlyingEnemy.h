#pragma once

#include "assets/InfoRecords.h"
#include "run/elements/Floor.h"
#include "run/elements/InteractionElement.h"
#include "run/elements/Plattform.h"

#include <span>

namespace brisvale {

/// What there is to stand on, each list from left to right.
struct Ground {
    std::span<const std::unique_ptr<Plattform>> platforms;
    std::span<const std::unique_ptr<Floor>> floors;
};

/// An enemy that comes at the runner in a straight line once it is on the screen. It kills at a touch, unless he
/// boosts.
class FlyingEnemy : public InteractionElement {
public:
    explicit FlyingEnemy(int number = 1);

    void fly(int dx, int dxBase, const Ground& ground) override;
    void startFly() override { _startFlying = true; }

    Reaction checkReaction(const Contact& runner) override;
    void reset() override;

protected:
    FlyingEnemy(ElementKind type, int number, const std::string& textureName);

    bool started() const { return _startFlying; }
    const EnemyInfo& info() const { return _enemyInfo; }

private:
    EnemyInfo _enemyInfo;
    bool _startFlying = false;
};

} // namespace brisvale
