#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

/// Throws the runner up to the top row, whether he lands on it or runs into it. A boost passes through.
class Trampolin final : public InteractionElement {
public:
    explicit Trampolin(int number = 1);

    Reaction checkReaction(const Contact& runner) override;

private:
    TextureVector _bounce;
};

} // namespace brisvale
