#pragma once

#include "run/elements/FlyingEnemy.h"

#include <optional>

namespace brisvale {

/// An enemy on foot: it is heard while it walks, and tumbles off the end of whatever it walks on.
class Enemy final : public FlyingEnemy {
public:
    explicit Enemy(int number = 1);
    ~Enemy() override;

    void fly(int dx, int dxBase, const Ground& ground) override;
    void startFly() override;
    void reset() override;

private:
    /// How far below its feet the nearest surface is; none over a pit.
    std::optional<double> gapToGround(const Ground& ground) const;
    void stopSound();

    /// Active while the sound loops.
    Handle _leavingStage;
};

} // namespace brisvale
