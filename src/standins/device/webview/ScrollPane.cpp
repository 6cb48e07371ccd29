/*
 * Turns touches and frames into a scroll offset, which scrollTo clamps and applies to both the
 * content layer and the bar. While a finger is down, onTouch moves the offset and step measures
 * its speed; after the finger lifts, step carries the offset on at a falling speed. A touch that
 * ends near the height where it began is also reported as a tap.
 */
#include "standins/device/webview/ScrollPane.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace brisvale::standins {
namespace {

constexpr double TAP_DISTANCE = 6;
/// The share of its speed that a glide keeps each frame.
constexpr double DECAY = 0.93;
constexpr double BAR_WIDTH = 4;

} // namespace

ScrollPane::ScrollPane(double width, double height)
    : _height(height), _touches(on(TOUCH, [this](const TouchEvent& touch) { onTouch(touch); })) {
    setClipRect(Rect{0, 0, width, height});
    setTouchGroup(true);
    add<Quad>(width, height);
    _layer = add<Node>();
    _layer->setTouchable(false);
    _bar = add<Quad>(BAR_WIDTH, height, 0x5B6275, 0.6);
    _bar->setX(width - 2 * BAR_WIDTH);
}

void ScrollPane::setContent(NodePtr content, double contentHeight) {
    _layer->removeChildren();
    _layer->addChild(std::move(content));
    // Keeps the bar's scale at 1 or less. A pane 1000 high with content of 4000 gets a bar scaled
    // to 0.25, which is 250 high and travels from 0 to 750 as the offset goes from 0 to 3000.
    _contentHeight = std::max(contentHeight, _height);
    _bar->setVisible(_contentHeight > _height);
    _bar->setScaleY(_height / _contentHeight);
    _speed = 0;
    scrollTo(0);
}

void ScrollPane::onAddedToStage() {
    _frames = stage()->onFrame([this](double /*seconds*/) { step(); });
}

void ScrollPane::onTouch(const TouchEvent& touch) {
    using Phase = TouchEvent::Phase;
    const double y = globalToLocal(touch.position).y;
    if (touch.phase == Phase::Began) {
        _finger = touch.finger;
        _touchStartY = _touchY = y;
        _speed = 0;
    }
    // The finger that began last has the pane; events of another are passed over.
    if (touch.finger != _finger) {
        return;
    }
    if (touch.phase == Phase::Moved) {
        // Moving from 300 up to 280 adds 20 to the offset.
        scrollTo(_offset + std::exchange(_touchY, y) - y);
    } else if (touch.phase == Phase::Left || touch.phase == Phase::Ended) {
        _finger.reset();
        if (touch.phase == Phase::Ended && std::abs(y - _touchStartY) < TAP_DISTANCE) {
            tapped.emit(_layer->globalToLocal(touch.position));
        }
    }
}

void ScrollPane::step() {
    if (_finger) {
        // Averaged, as fingers and frames don't keep the same pace.
        _speed = (_speed + _offset - _offsetLastFrame) / 2;
    } else if (std::abs(_speed) > 0.1) {
        _speed *= DECAY;
        scrollTo(_offset + _speed);
    }
    _offsetLastFrame = _offset;
}

void ScrollPane::scrollTo(double offset) {
    _offset = std::clamp(offset, 0.0, std::max(_contentHeight - _height, 0.0));
    _layer->setY(-_offset);
    _bar->setY(_offset * _bar->scaleY());
}

} // namespace brisvale::standins
