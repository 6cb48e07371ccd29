#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/Node.h"

namespace brisvale {

/// Where a node shall go. It starts from where it is when the delay ends.
struct NodeTween {
    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    std::optional<double> x;
    std::optional<double> y;
    /// On both axes.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Runs the tween on the scene's animation clock, or on another. It does not keep the node alive, and calls nothing
/// once the node is gone. The node must be owned by a `shared_ptr`, so it cannot tween itself from its constructor.
Handle tween(Node& node, NodeTween target);
Handle tween(Node& node, NodeTween target, AnimationClock& clock);

} // namespace brisvale
