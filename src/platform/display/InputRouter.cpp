/*
 * Sends each finger's actions as touch events, and those of one finger at a time as pointer events
 * too; both bubble from a node up through its ancestors. A touch stays with the path recorded in
 * `down`, while the pointer looks for its target anew at each step. Both find nodes through
 * `nodeAt`, which tries the classic stage before the scene.
 */
#include "platform/display/InputRouter.h"

namespace brisvale {

namespace {

using Phase = TouchEvent::Phase;
using Type = PointerEvent::Type;

std::vector<NodePtr> withAncestors(Node& target) {
    std::vector<NodePtr> path;
    for (Node* node = &target; node != nullptr; node = node->parent()) {
        path.push_back(node->shared_from_this());
    }
    return path;
}

// A path runs from the target to the root, so this finds the target or its nearest ancestor that
// is still alive and on a stage. Null when none is left, which `bubble` ignores.
NodePtr firstOnStage(const std::vector<std::weak_ptr<Node>>& path) {
    for (const std::weak_ptr<Node>& entry : path) {
        if (NodePtr node = entry.lock(); node && node->stage() != nullptr) {
            return node;
        }
    }
    return nullptr;
}

/// The path is fixed and held before the first listener runs, whatever that does to the tree.
template <typename Event>
void bubble(const NodePtr& target, EventType<Event&> type, Event event, Point pixel) {
    if (!target || target->stage() == nullptr || !target->stage()->started()) {
        return;
    }
    event.target = target.get();
    event.position = target->stage()->fromScreen(pixel);
    for (const NodePtr& node : withAncestors(*target)) {
        node->dispatchWhile([&event] { return !event.stoppedAtOnce; }, type, event);
        if (event.stopped) {
            break;
        }
    }
}

void sendTouch(const NodePtr& target, Phase phase, Point pixel, int finger) {
    bubble(target, Node::TOUCH, TouchEvent{{}, phase, finger}, pixel);
}

} // namespace

void InputRouter::down(Point pixel, int finger) {
    // The same finger pressed again without an `up` between: the old touch ends with Left before
    // the new one begins.
    if (const auto lost = _touches.extract(finger)) {
        sendTouch(firstOnStage(lost.mapped().path), Phase::Left, pixel, finger);
    }
    const NodePtr target = targetAt(pixel, _scene);
    const std::vector<NodePtr> path = withAncestors(*target);
    const NodePtr pointed = targetAt(pixel, _classic);
    if (target->stage()->started()) {
        _touches[finger] = {Path(path.begin(), path.end()), pixel, pixel};
    }
    // True when no finger is the pointer yet, or this one is already. With finger 0 as the
    // pointer, finger 1 compares 0 with 1 and sends touches alone.
    const bool first = _pointerFinger.value_or(finger) == finger;
    if (first) {
        // This comes before `_pointerFinger` is set, so a first press sends Enter with the event's
        // last field still false, and Press with it true.
        movePointer(pixel);
        _pointerFinger = finger;
        _pressed = pointed;
    }
    sendTouch(target, Phase::Began, pixel, finger);
    if (first) {
        sendPointer(pointed, Type::Press);
    }
}

void InputRouter::move(Point pixel, int finger) {
    // A finger that is down keeps sending to the path it began on, wherever it is now. One without
    // a recorded touch hovers.
    if (const auto touch = _touches.find(finger); touch != _touches.end()) {
        touch->second.pixel = pixel;
        sendTouch(firstOnStage(touch->second.path), Phase::Moved, pixel, finger);
    } else {
        hover(pixel, finger);
    }
    if (_pointerFinger.value_or(finger) == finger) {
        movePointer(pixel);
    }
}

void InputRouter::up(Point pixel, int finger) {
    const auto touch = _touches.extract(finger);
    // A finger that rested on a button while a popup opened must not click it through the popup.
    const Phase phase = touch && withinReach(touch.mapped()) ? Phase::Ended : Phase::Left;
    // The pointer goes first, so that its release cannot land on a popup that the touch's click has just opened.
    if (_pointerFinger == finger) {
        releasePointer(pixel);
    }
    if (touch) {
        sendTouch(firstOnStage(touch.mapped().path), phase, pixel, finger);
    }
}

// Each piece of state is emptied before its last event goes. The press is forgotten without a
// Release or a Click.
void InputRouter::cancel() {
    _pointerFinger.reset();
    _pressed.reset();
    for (const auto& [finger, touch] : std::exchange(_touches, {})) {
        sendTouch(firstOnStage(touch.path), Phase::Left, touch.pixel, finger);
    }
    sendTouch(std::exchange(_hovered, {}).lock(), Phase::Left, _pointerPixel, 0);
    sendPointer(std::exchange(_underPointer, {}).lock(), Type::Leave);
}

Node* InputRouter::nodeAt(Point pixel) const {
    for (Stage* stage : {&_classic, &_scene}) {
        if (stage->started() && stage->viewport().contains(pixel)) {
            if (Node* hit = stage->hitTest(stage->globalToLocal(stage->fromScreen(pixel)))) {
                return hit;
            }
        }
    }
    return nullptr;
}

// The nearest node with a cursor other than Arrow decides, so a child left at Arrow shows its
// ancestor's.
Cursor InputRouter::cursor() const {
    for (const Node* node = nodeAt(_pointerPixel); node != nullptr; node = node->parent()) {
        if (node->cursor() != Cursor::Arrow) {
            return node->cursor();
        }
    }
    return Cursor::Arrow;
}

// Tries the point where the touch began and the node's present centre, not the point of lifting: a
// finger dragged away still gives Ended if the node can be hit at either.
bool InputRouter::withinReach(const Touch& touch) const {
    const NodePtr held = firstOnStage(touch.path);
    if (!held || held.get() == held->stage()) {
        return true;
    }
    const auto reachedAt = [&](Point pixel) {
        const Node* hit = nodeAt(pixel);
        return hit != nullptr && held->contains(*hit);
    };
    // It may have moved from under the finger, or shrunk as it was pressed.
    return reachedAt(touch.start) || reachedAt(held->stage()->toScreen(held->globalBounds().center()));
}

// Never null, as the given stage stands in for a miss; callers dereference it unchecked.
NodePtr InputRouter::targetAt(Point pixel, Stage& otherwise) const {
    Node* hit = nodeAt(pixel);
    return (hit != nullptr ? *hit : otherwise).shared_from_this();
}

void InputRouter::hover(Point pixel, int finger) {
    const NodePtr target = targetAt(pixel, _scene);
    if (const NodePtr left = std::exchange(_hovered, target).lock(); left != target) {
        sendTouch(left, Phase::Left, pixel, finger);
    }
    sendTouch(target, Phase::Hover, pixel, finger);
}

void InputRouter::movePointer(Point pixel) {
    _pointerPixel = pixel;
    const NodePtr target = targetAt(pixel, _classic);
    if (const NodePtr left = std::exchange(_underPointer, target).lock(); left != target) {
        sendPointer(left, Type::Leave);
        sendPointer(target, Type::Enter);
    }
}

void InputRouter::releasePointer(Point pixel) {
    movePointer(pixel);
    _pointerFinger.reset();
    const NodePtr target = targetAt(pixel, _classic);
    // A click needs the release to land on the very node that was pressed. A pressed node that has
    // died locks to null, which `target` never is.
    const bool clicked = std::exchange(_pressed, {}).lock() == target;
    // Asked before the Release, whose listeners may take the target off its stage.
    const bool onScene = target->stage() == &_scene;
    sendPointer(target, Type::Release);
    if (onScene) {
        sendPointer(_classic.shared_from_this(), Type::Release);
    }
    if (clicked) {
        sendPointer(target, Type::Click);
    }
    // A lifted finger is over nothing, which is what takes a button out of its pressed look. A mouse is back at once.
    sendPointer(std::exchange(_underPointer, {}).lock(), Type::Leave);
    // Its target comes from `hover`, which runs for a finger without a recorded touch, so a live
    // one means that a mouse is there to enter the node again.
    if (!_hovered.expired()) {
        movePointer(pixel);
    }
}

void InputRouter::sendPointer(const NodePtr& target, Type type) const {
    bubble(target, Node::POINTER, PointerEvent{{}, type, _pointerFinger.has_value()}, _pointerPixel);
}

} // namespace brisvale
