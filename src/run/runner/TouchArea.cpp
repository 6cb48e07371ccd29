/*
 * Lays a sheet over the stage, remembers where each finger went down and, when it is lifted,
 * passes the gesture between the two points to the callback. The listening callback is asked
 * before each event, so an event that arrives while it answers false leaves no trace.
 */
#include "run/runner/TouchArea.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brisvale {

TouchArea::TouchArea(Node& layer, const Stage& stage, std::function<bool()> listening,
                     std::function<void(Gesture)> perform)
    : _listening(std::move(listening)),
      _perform(std::move(perform)),
      _sheet(layer.add<Quad>(stage.stageWidth(), stage.stageHeight(), 0, 0)),
      _touches(_sheet->on(Node::TOUCH, [this](const TouchEvent& touch) { onTouch(touch); })) {}

TouchArea::~TouchArea() {
    // The layer holds the sheet as a child, so it has to be taken out here.
    _sheet->removeFromParent();
}

Gesture TouchArea::gestureOf(Point start, Point end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // A move of 60 across and 99 down is a tap; 100 and 100 is a swipe down.
    if (std::abs(dx) < SWIPE_DISTANCE && std::abs(dy) < SWIPE_DISTANCE) {
        return Gesture::Tap;
    }
    if (std::abs(dy) >= std::abs(dx)) {
        return dy > 0 ? Gesture::SwipeDown : Gesture::SwipeUp;
    }
    return dx > 0 ? Gesture::SwipeRight : Gesture::SwipeLeft;
}

void TouchArea::onTouch(const TouchEvent& touch) {
    if (!_listening()) {
        return;
    }
    // A finger without an entry starts from the first position heard, even if its Began was
    // missed.
    Point& start = _startTouch.try_emplace(touch.finger, touch.position).first->second;
    if (touch.phase == TouchEvent::Phase::Began) {
        start = touch.position;
    } else if (touch.phase == TouchEvent::Phase::Ended) {
        const Gesture gesture = gestureOf(start, touch.position);
        if (gesture != Gesture::Tap) {
            _startTouch.erase(touch.finger);
        }
        _perform(gesture);
    }
}

} // namespace brisvale
