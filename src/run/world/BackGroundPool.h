#pragma once

#include "platform/display/Image.h"
#include "run/world/KeyedPool.h"

namespace brisvale {

class RunServices;

/// One piece of a background strip.
class BGContainer final : public Image {
public:
    BGContainer(std::string name, TexturePtr texture) : Image(std::move(texture)), bgName(std::move(name)) {}

    double right() const { return x() + width(); }

    const std::string bgName;
};

/// A run's idle background pieces, and the choice of the next.
class BackGroundPool final {
public:
    using PiecePtr = std::shared_ptr<BGContainer>;

    static constexpr int SKY = 1;
    static constexpr int MIDDLE = 2;
    static constexpr int FRONT = 3;
    /// The levels.
    static constexpr int STADIUM = 0;
    static constexpr int TOWN = 1;

    explicit BackGroundPool(RunServices& services);

    /// A piece at its own offsets, chosen by one draw. The stadium's are not left to that draw: its front is the
    /// stands, with `second` the exit, and with `third` the centre piece.
    PiecePtr getBG(int layer, int level = TOWN, bool second = false, bool third = false);
    void returnBG(PiecePtr piece);

    int level() const { return _level; }
    void changeLevel(int level) { _level = level; }

private:
    int countOf(int level, int layer) const;
    PiecePtr make(const std::string& name) const;

    RunServices& _services;
    KeyedPool<std::string, PiecePtr> _pool;
    int _level = TOWN;
};

} // namespace brisvale
