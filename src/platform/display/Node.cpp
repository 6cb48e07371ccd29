/*
 * Keeps the tree of nodes, tells them when they join or leave a stage, and works out their
 * geometry and hits. Adding a child links it and records the stage through its whole subtree
 * before any notice goes out; removing one sends the notices first and unlinks afterwards.
 * Listeners may change the tree in between, so these methods check the state again after calling
 * out. Bounds, painting and hit tests all build on `transform`, which is computed afresh on each
 * call.
 */
#include "platform/display/Node.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace brisvale {

namespace {

/// Visits the nodes that are in the list now, whatever the visits do to it. A short list is copied without the heap,
/// since small nodes come and go in every second of a run.
template <typename Visit>
void forEachOfCopy(const std::vector<NodePtr>& nodes, Visit visit) {
    std::array<NodePtr, 4> few;
    std::vector<NodePtr> many;
    std::span<const NodePtr> copy;
    // Up to four pointers fit into `few`, and the span covers just the filled ones; five or more
    // go to `many`. The copied pointers also own their nodes, so a visit may drop a node that is
    // still to come.
    if (nodes.size() <= few.size()) {
        copy = {few.begin(), std::ranges::copy(nodes, few.begin()).out};
    } else {
        copy = many = nodes;
    }
    for (const NodePtr& node : copy) {
        visit(*node);
    }
}

} // namespace

Node::~Node() {
    // A child with another owner outlives this node and must not keep a pointer to it.
    for (const NodePtr& child : _children) {
        child->_parent = nullptr;
        child->setStage(nullptr);
    }
}

NodePtr Node::childByName(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &Node::_name);
    return child != _children.end() ? *child : nullptr;
}

int Node::childIndex(const Node& child) const {
    const auto place = std::ranges::find(_children, &child, &NodePtr::get);
    return place != _children.end() ? static_cast<int>(place - _children.begin()) : -1;
}

// Climbs from `other` to the root, so the cost grows with its depth and not with the size of the
// tree.
bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node != nullptr && node != this) {
        node = node->_parent;
    }
    return node == this;
}

void Node::addChild(NodePtr child) {
    addChildAt(std::move(child), numChildren());
}

// The index counts the list without the child. In a, b, c, moving a to 2 first leaves b, c and
// then gives b, c, a. Clamping lets `addChild` pass the old count even when the child is already
// here.
void Node::addChildAt(NodePtr child, int index) {
    if (!child || child->contains(*this)) {
        throw Error("the node \"{}\" was given {} as a child", _name, child ? "itself or an ancestor" : "nothing");
    }
    const CallbackScope scope;
    // A listener of the removal may hand the child to yet another parent.
    while (child->_parent != nullptr && child->_parent != this) {
        child->removeFromParent();
    }
    // Also true when a removal listener has just put the child here. Parent, stage and notices are
    // then settled, and only its place changes.
    const bool moves = child->_parent == this;
    if (moves) {
        std::erase(_children, child);
    }
    // Refers to the node and not to its slot in the list, which listeners may reorder.
    Node& added = **_children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    if (!moves) {
        added._parent = this;
        added.setStage(_stage);
        added.announceArrival();
    }
}

void Node::removeChild(Node& child) {
    if (child._parent != this) {
        return;
    }
    const CallbackScope scope;
    // `lock` gives null for a node that no shared pointer owns, where `shared_from_this` would
    // throw.
    CallbackScope::keepAlive(weak_from_this().lock());
    CallbackScope::keepAlive(child.shared_from_this());
    child.announceDeparture();
    // Unless a listener has removed it already, or put it back.
    if (child._parent == this && !child._announced) {
        _children.erase(_children.begin() + childIndex(child));
        child._parent = nullptr;
        child.setStage(nullptr);
    }
}

void Node::removeChildren() {
    const CallbackScope scope;
    // Works on a copy because `removeChild` erases from the list. A child that a listener has
    // already taken away fails the parent check there and is skipped.
    for (const NodePtr& child : std::vector(_children)) {
        removeChild(*child);
    }
}

void Node::removeFromParent() {
    if (_parent != nullptr) {
        _parent->removeChild(*this);
    }
}

// Raises no notices itself: `addChildAt` announces after it and `removeChild` before it. An
// unchanged stage ends the walk early, as the children were given the same one.
void Node::setStage(Stage* stage) {
    if (std::exchange(_stage, stage) == stage) {
        return;
    }
    _announced = false;
    for (const NodePtr& child : _children) {
        child->setStage(stage);
    }
}

// Listeners may change the tree in any way, so both walks go over a copy and look at `_announced` after every call.

void Node::announceArrival() {
    if (_stage == nullptr || _announced) {
        return;
    }
    _announced = true;
    onAddedToStage();
    // The hook may have taken the node off its stage, which clears the flag.
    if (_announced) {
        dispatch(ADDED_TO_STAGE);
    }
    forEachOfCopy(_children, [](Node& child) { child.announceArrival(); });
}

void Node::announceDeparture() {
    if (_stage == nullptr) {
        return;
    }
    // Cleared before the calls, so that a listener removing the node again does not raise a second
    // notice.
    if (std::exchange(_announced, false)) {
        onRemovedFromStage();
        dispatch(REMOVED_FROM_STAGE);
    }
    forEachOfCopy(_children, [this](Node& child) {
        // Stops when a listener has put this node back, and passes over children that have moved
        // elsewhere.
        if (!_announced && child._parent == this) {
            child.announceDeparture();
        }
    });
}

void Node::centerPivot() {
    _pivot = localBounds().center();
}

void Node::setAlpha(double alpha) {
    // 1.5 becomes 1, and -0.2 becomes 0; so does NaN, since it fails the comparison.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

bool Node::shown() const {
    return _visible && _stage != nullptr && (_parent == nullptr || _parent->shown());
}

Rect Node::localBounds() const {
    return boundsUnder({});
}

Rect Node::bounds() const {
    return boundsUnder(transform());
}

Rect Node::globalBounds() const {
    return boundsUnder(globalTransform());
}

// Hands the combined matrix down instead of boxing the children's boxes, which would grow at each
// turn. A square of side 10 turned by 45 degrees and back again stays 10 wide, where nested boxes
// would give 20.
Rect Node::boundsUnder(const Matrix& matrix) const {
    Rect area = matrix.apply(contentBounds());
    for (const NodePtr& child : _children) {
        area = area.united(child->boundsUnder(matrix * child->transform()));
    }
    return _clipRect ? area.intersection(matrix.apply(*_clipRect)) : area;
}

void Node::setWidth(double width) {
    // Measured at scale 1, so a former scale, even 0, has no influence. A natural width of 80 and
    // a wanted 40 give 0.5; a node without width keeps 1.
    _scale.x = 1;
    if (const double natural = bounds().width; natural > 0) {
        _scale.x = width / natural;
    }
}

void Node::setHeight(double height) {
    _scale.y = 1;
    if (const double natural = bounds().height; natural > 0) {
        _scale.y = height / natural;
    }
}

// Scales, then turns, then shifts so that the pivot lands on the position. At position 100, pivot
// 10 and scale 2, `tx` is 80, and the pivot maps to 2 * 10 + 80 = 100. Without rotation `b` and
// `c` stay exactly 0, which `Painter` tests for.
Matrix Node::transform() const {
    Matrix matrix{.a = _scale.x, .d = _scale.y};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        matrix = {cos * _scale.x, sin * _scale.x, -sin * _scale.y, cos * _scale.y};
    }
    const Point pivot = matrix.apply(_pivot);
    matrix.tx = _position.x - pivot.x;
    matrix.ty = _position.y - pivot.y;
    return matrix;
}

Matrix Node::globalTransform() const {
    return _parent != nullptr ? _parent->globalTransform() * transform() : transform();
}

Point Node::localToGlobal(Point local) const {
    return globalTransform().apply(local);
}

Point Node::globalToLocal(Point global) const {
    return globalTransform().inverse().apply(global);
}

Node* Node::hitTest(Point local) {
    // A scale of 0 has no inverse to map the point with.
    if (!_visible || !_touchable || _scale.x == 0 || _scale.y == 0 || (_clipRect && !_clipRect->contains(local))) {
        return nullptr;
    }
    // Backwards, because the last child is drawn on top.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->transform().inverse().apply(local))) {
            return _touchGroup ? this : hit;
        }
    }
    return contentBounds().contains(local) ? this : nullptr;
}

} // namespace brisvale
