#pragma once

#include "platform/display/Texture.h"

namespace brisvale {

/// What all movies of one id share.
struct MovieData {
    struct Keyframe {
        double frame = 0;
        Matrix matrix;
        double alpha = 1;
        bool hold = false;
    };

    struct Layer {
        TexturePtr texture;
        /// At least one, in ascending order of frame.
        std::vector<Keyframe> keyframes;
    };

    double frameRate = 30;
    double frames = 1;
    Rect bounds;
    /// From back to front.
    std::vector<Layer> layers;
};

} // namespace brisvale
