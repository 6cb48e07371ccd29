#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

/// Stands at the end of a platform and fires the runner onward.
class Canon final : public InteractionElement {
public:
    explicit Canon(int number = 1);

    Reaction checkReaction(const Contact& runner) override;

private:
    TextureVector _shot;
    int _hitRight;
};

} // namespace brisvale
