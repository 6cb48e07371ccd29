#pragma once

#include "platform/display/Node.h"

#include <functional>
#include <map>

namespace brisvale {

enum class Gesture { Tap, SwipeUp, SwipeDown, SwipeLeft, SwipeRight };

/// An invisible sheet over the whole stage that reads each touch as a gesture, when the finger is lifted.
class TouchArea final {
public:
    /// A finger that moves less than this, on both axes, has tapped.
    static constexpr double SWIPE_DISTANCE = 100;

    /// Touches are not even looked at while `listening` answers false.
    TouchArea(Node& layer, const Stage& stage, std::function<bool()> listening, std::function<void(Gesture)> perform);
    ~TouchArea();
    TouchArea(const TouchArea&) = delete;
    TouchArea& operator=(const TouchArea&) = delete;

    /// A diagonal counts as vertical.
    static Gesture gestureOf(Point start, Point end);

private:
    void onTouch(const TouchEvent& touch);

    std::function<bool()> _listening;
    std::function<void(Gesture)> _perform;
    NodePtr _sheet;
    /// By finger, so that two thumbs taking turns do not add up to a swipe.
    std::map<int, Point> _startTouch;
    Handle _touches;
};

} // namespace brisvale
