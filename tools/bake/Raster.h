#pragma once

#include "bake/Image.h"
#include "bake/Studio.h"

namespace brisvale::bake {

/// Draws a drawing's view at so many pixels per unit, into the whole pixels that cover it. What reaches the right or
/// bottom edge of the view fills the last pixel, so that pieces laid side by side leave no seam.
Image rasterise(const Drawing& drawing, double scale);

/// A box around all that a drawing paints, in its own coordinates, be that inside the view or not.
Rect inkBounds(const Drawing& drawing);

} // namespace brisvale::bake
