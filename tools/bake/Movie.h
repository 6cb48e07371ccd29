#pragma once

#include "bake/Studio.h"

namespace brisvale::bake {

/// Where a part is on one frame of a movie.
struct Keyframe {
    /// Counted from 0.
    int frame = 0;
    /// From the top left corner of the part's picture to the drawing's coordinates.
    Matrix matrix;
    double alpha = 1;
    /// Nothing may be drawn between this and the next.
    bool hold = false;
};

struct Layer {
    std::string name;
    Drawing picture;
    /// One for every frame.
    std::vector<Keyframe> frames;
};

/// A subject cut into its parts, from back to front.
struct Movie {
    Rect view;
    std::vector<Layer> layers;
};

Movie cutMovie(Studio& studio, const Subject& subject);

/// Leaves out the frames that lie on the straight way between their neighbours.
std::vector<Keyframe> thinnedOut(const std::vector<Keyframe>& frames);

} // namespace brisvale::bake
