#include "run/world/PartFeed.h"

#include "run/world/LivePieces.h"

namespace brisvale {
namespace {

/// Pieces appear a tenth of a screen beyond its right edge.
bool nearsScreen(int x, int stageWidth, int extra = 0) {
    return x - 0.1 * stageWidth < stageWidth + extra;
}

} // namespace

PartFeed::PartFeed(PartQueues queues, TilePartToAddPool& records, LivePieces& pieces, int origin)
    : _queues(std::move(queues)), _records(records), _pieces(pieces), _origin(origin) {
    _records.reserveFor(_queues.floors.size() + _queues.elements.size());
}

void PartFeed::feed(int stageWidth) {
    if (placeDuePart(stageWidth, 0)) {
        return;
    }
    if (usedUp()) {
        cleanUpForLoop();
        replay();
    } else if (nearsScreen(_pieces.floorEnd(), stageWidth)) {
        extendFloor();
    } else {
        _pieces.tidyUp();
    }
}

void PartFeed::generateNextTile(int stageWidth, int extra) {
    if (!placeDuePart(stageWidth, extra) && usedUp()) {
        replay();
    }
}

bool PartFeed::placeDuePart(int stageWidth, int extra) {
    const auto isDue = [&](const PartQueue& queue, std::size_t next) {
        return nearsScreen(queue.parts()[next]->x + _origin, stageWidth, extra);
    };

    if (_nextFloor < _queues.floors.size() &&
        (isDue(_queues.floors, _nextFloor) || nearsScreen(_pieces.floorEnd(), stageWidth, extra))) {
        place(_queues.floors, _nextFloor);
        return true;
    }
    if (_nextElement < _queues.elements.size() && isDue(_queues.elements, _nextElement)) {
        place(_queues.elements, _nextElement);
        return true;
    }
    return false;
}

void PartFeed::place(const PartQueue& queue, std::size_t& next) {
    const PartPtr& part = queue.parts()[next++];
    _pieces.generateTilePart(*part, _origin);
    // The record stays queued for the replay. Nobody writes it before the next run's world is generated.
    if (_replays == 0) {
        _records.returnTilePartToAdd(part);
    }
}

// A world that ends within a cannon chain has elements far beyond its last floor, and the replay waits for them.
void PartFeed::extendFloor() {
    const int x = _pieces.floorEnd();
    _pieces.addFloor(_pieces.floors().back()->type(), Floor::MIDDLE).setX(x);
}

bool PartFeed::usedUp() const {
    return _nextFloor == _queues.floors.size() && _nextElement == _queues.elements.size();
}

void PartFeed::cleanUpForLoop() {
    const std::size_t loopStart = _queues.floors.loopStart();
    // A world that ends with the loop's start has nothing after it to repeat, and is repeated whole.
    if (loopStart == 0 || loopStart == _queues.floors.size()) {
        return;
    }
    // A cannon chain that ran past the trophy may have left a platform there, which would open the loop with a pit.
    _queues.floors.moveLoopStartBackTo(ElementKind::FLOOR);
    _queues.floors.dropBeforeLoop();
    _queues.elements.dropBeforeLoop();
    const int firstX = _queues.floors.parts().front()->x;
    _queues.floors.shift(-firstX);
    _queues.elements.shift(-firstX);
}

void PartFeed::replay() {
    ++_replays;
    _nextFloor = 0;
    _nextElement = 0;
    _origin = _pieces.floorEnd();
    place(_queues.floors, _nextFloor);
}

} // namespace brisvale
