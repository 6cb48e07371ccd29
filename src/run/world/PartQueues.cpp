#include "run/world/PartQueues.h"

#include <algorithm>

namespace brisvale {
namespace {

bool compareTileSetPartsX(const PartPtr& a, const PartPtr& b) {
    return a->x < b->x;
}

} // namespace

// Only a few records are new, and they belong near the end, so each is simply slid into place.
void PartQueue::sort() {
    for (auto part = _parts.begin() + static_cast<std::ptrdiff_t>(_sorted); part != _parts.end(); ++part) {
        std::rotate(std::upper_bound(_parts.begin(), part, *part, compareTileSetPartsX), part, part + 1);
    }
    _sorted = _parts.size();
}

void PartQueue::moveLoopStartBackTo(ElementKind kind) {
    while (_loopStart > 0 && _parts[_loopStart]->elementType != kind) {
        --_loopStart;
    }
}

void PartQueue::dropBeforeLoop() {
    _parts.erase(_parts.begin(), _parts.begin() + static_cast<std::ptrdiff_t>(_loopStart));
    _sorted = _parts.size();
    _loopStart = 0;
}

void PartQueue::shift(int dx) {
    for (const PartPtr& part : _parts) {
        part->x += dx;
    }
}

} // namespace brisvale
