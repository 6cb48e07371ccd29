#pragma once

#include "run/elements/LevelElement.h"

namespace brisvale {

/// A stretch of ground. Its top edge is the surface.
class Floor final : public LevelElement {
public:
    /// The positions within a stretch of floor.
    static constexpr int START = 1;
    static constexpr int MIDDLE = 2;
    static constexpr int END = 3;

    /// `add` is a suffix to the texture's name. A piece with `noColl` is only a picture.
    Floor(int type, int position, bool noColl = false, std::string add = {});

    static std::string textureNameOf(int type, int position, std::string_view add = {});

    int type() const { return _type; }
    int position() const { return _position; }
    const std::string& add() const { return _add; }
    bool solid() const { return !_noColl; }

    /// Less than the picture's, so that neighbours overlap and no seam shows.
    double width() const override;
    bool checkForCollision(const Rect& runner) const override;

private:
    int _type;
    int _position;
    bool _noColl;
    std::string _add;
};

} // namespace brisvale
