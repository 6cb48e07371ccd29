#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

/// An opening in a stretch of floor that is otherwise solid. A boost carries the runner over it.
class Hole final : public InteractionElement {
public:
    explicit Hole(int number = 1);

    Reaction checkReaction(const Contact& runner) override;

private:
    /// The opening, from the picture's top left corner.
    int _hitLeft;
    int _hitTop;
    int _hitRight;
};

} // namespace brisvale
