/*
 * Moves a node's properties from their present values to target values over time. `tween` packs
 * the target and a weak pointer into a shared `Motion`, whose methods the clock calls: `start`
 * records the initial values, `update` blends from them, and `complete` reports the end.
 */
#include "platform/display/NodeTween.h"

#include "platform/display/Display.h"

#include <array>
#include <cmath>

namespace brisvale {

namespace {

// Ties a target field to the getter and setter of the same node property, so one loop can serve
// them all.
struct Property {
    std::optional<double> NodeTween::*target;
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// The position in this table is also the index into `Motion::from`. `scale` has no row, as `tween`
// spreads it over both axes.
constexpr std::array<Property, 6> PROPERTIES{{
    {&NodeTween::x, &Node::x, &Node::setX},
    {&NodeTween::y, &Node::y, &Node::setY},
    {&NodeTween::scaleX, &Node::scaleX, &Node::setScaleX},
    {&NodeTween::scaleY, &Node::scaleY, &Node::setScaleY},
    {&NodeTween::rotation, &Node::rotation, &Node::setRotation},
    {&NodeTween::alpha, &Node::alpha, &Node::setAlpha},
}};

struct Motion {
    std::weak_ptr<Node> node;
    NodeTween target;
    std::array<double, PROPERTIES.size()> from{};

    // Has to run before the first `update`, which would otherwise blend from zeros.
    void start() {
        const NodePtr moved = node.lock();
        for (std::size_t i = 0; moved && i < PROPERTIES.size(); ++i) {
            from[i] = std::invoke(PROPERTIES[i].get, *moved);
        }
    }

    void update(double progress) const {
        // Owns the node until the method returns, so `onUpdate` may remove it.
        const NodePtr moved = node.lock();
        if (!moved) {
            return;
        }
        for (std::size_t i = 0; i < PROPERTIES.size(); ++i) {
            // Properties without a target are left alone, free for other tweens. From 20 to 100, a
            // progress of 0.25 sets 40.
            if (const std::optional<double>& to = target.*PROPERTIES[i].target) {
                std::invoke(PROPERTIES[i].set, *moved, std::lerp(from[i], *to, progress));
            }
        }
        if (target.onUpdate) {
            target.onUpdate();
        }
    }

    void complete() const {
        if (const NodePtr moved = node.lock(); moved && target.onComplete) {
            target.onComplete();
        }
    }
};

} // namespace

Handle tween(Node& node, NodeTween target) {
    return tween(node, std::move(target), Display::inst().scene().animationClock());
}

Handle tween(Node& node, NodeTween target, AnimationClock& clock) {
    // A single axis wins over `scale`: with `scale` 2 and `scaleX` 3 the targets are 3 and 2.
    target.scaleX = target.scaleX ? target.scaleX : target.scale;
    target.scaleY = target.scaleY ? target.scaleY : target.scale;
    // Shared by the three callbacks, because `update` reads what `start` has stored.
    const auto motion = std::make_shared<Motion>(Motion{node.shared_from_this(), std::move(target)});
    return clock.start({.seconds = motion->target.seconds,
                        .delay = motion->target.delay,
                        .ease = motion->target.ease,
                        .onStart = [motion] { motion->start(); },
                        .onUpdate = [motion](double progress) { motion->update(progress); },
                        .onComplete = [motion] { motion->complete(); }});
}

} // namespace brisvale
