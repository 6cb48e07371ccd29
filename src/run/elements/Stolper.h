#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

struct StolperInfo;

/// A low obstacle. It breaks at any touch, and trips a runner who is not boosting.
class Stolper final : public InteractionElement {
public:
    explicit Stolper(int number = 1);

    Reaction checkReaction(const Contact& runner) override;

private:
    Stolper(int number, const StolperInfo& info);

    int _destructionY;
};

} // namespace brisvale
