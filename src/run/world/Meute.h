#pragma once

#include "platform/display/Node.h"

namespace brisvale {

class Assets;
class Movie;
class Runner;

/// The crowd at the runner's heels. It always runs at his base speed, so it gains while he stumbles or shows off, and
/// falls back while he boosts.
class Meute final : public Node {
public:
    /// Throws an `Error` when its movie is missing.
    explicit Meute(const Assets& assets);

    /// One frame's advance, given the world's shift at the base speed and its real shift. Without a runner it waits.
    void move(int dxBase, int dx, const Runner* runner);
    /// Whether it has caught him.
    bool checkCollision(const Runner& runner) const;

    /// How far its front is ahead of the distance that he has run.
    double lead(const Runner& runner) const;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void placeBehind(const Runner& runner);

    std::shared_ptr<Movie> _movie;
    int _width = 0;
    /// Its left edge along the runner's track.
    double _walked = 0;
    bool _firstMove = true;
};

} // namespace brisvale
