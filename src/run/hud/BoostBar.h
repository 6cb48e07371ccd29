#pragma once

#include "run/hud/BoostHint.h"

namespace brisvale {

/// Fills by a third with each boost item, and sparkles when it is full.
class BoostBar final : public Node {
public:
    /// `diff` is by how much the stage is wider than 4:3.
    explicit BoostBar(int diff);

    void setBoostLevel(int level);

private:
    NodePtr _boostInactive;
    TexturePtr _wholeFill;
    std::shared_ptr<Image> _boostFill;
    std::shared_ptr<TextureClip> _fullBoost;
    std::shared_ptr<BoostHint> _boostHint;
};

} // namespace brisvale
