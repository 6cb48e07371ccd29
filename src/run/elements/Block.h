#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

struct BlockInfo;

/// A solid obstacle. It can be stood on, kills from the side, and is smashed by a boost.
class Block final : public InteractionElement {
public:
    explicit Block(int number = 1);

    Reaction checkReaction(const Contact& runner) override;

private:
    Block(int number, const BlockInfo& info);

    int _destructionY;
    bool _objectHitSndPlayed = false;
};

} // namespace brisvale
