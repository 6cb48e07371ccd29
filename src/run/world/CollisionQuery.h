#pragma once

#include "run/elements/Contact.h"

#include <optional>

namespace brisvale {

class InteractionElement;
class LivePieces;
class Meute;
class Runner;

/// Finds what the runner stands on, and on the way lets everything that he touches act on him.
class CollisionQuery final {
public:
    static constexpr int NO_GROUND = -1;

    explicit CollisionQuery(const LivePieces& pieces);

    /// The y of the surface under his feet, or `NO_GROUND`. Floors and platforms hold him only while he moves downward.
    /// `lastY` is the top of his box before this step, and `crowd` may be null.
    int groundCollison(Runner& runner, const Meute* crowd, double jumpSpeed, int lastY);

    /// What the next trophy pays.
    int rewardedPoints() const { return _rewardedPoints; }

private:
    void touchEnemies(Runner& runner, int lastY) const;
    /// These two give the query's answer where an element settles it.
    std::optional<int> touchElements(Runner& runner, int lastY);
    std::optional<int> react(Runner& runner, const InteractionElement& element, Reaction reaction);
    void collect(Runner& runner, const InteractionElement& element);
    std::optional<int> findPlatform(const Rect& box, int lastY) const;
    std::optional<int> findFloor(const Runner& runner) const;

    const LivePieces& _pieces;
    int _rewardedPoints;
};

} // namespace brisvale
