#pragma once

#include "platform/core/Handle.h"

#include <functional>

namespace brisvale {

class Display;
class TexturePage;

/// Makes the pages of PNGs ready to draw while the frames go on: a few are decoded at a time on worker threads, and
/// each tick uploads a band of each. A back end that does not preload is spared all that. `progress` is called from
/// later ticks, last with exactly 1.
Handle loadPages(Display& display, std::vector<std::shared_ptr<TexturePage>> pages,
                 std::function<void(double)> progress);

} // namespace brisvale
