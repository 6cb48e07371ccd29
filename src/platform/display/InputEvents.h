#pragma once

#include "platform/display/Geometry.h"

namespace brisvale {

class Node;

/// What touch and pointer events share: they go to the node that was hit, then to each of its ancestors up to the
/// stage.
struct InputEvent {
    /// In the units of the target's stage.
    Point position;
    Node* target = nullptr;

    /// The remaining listeners of this node hear it, but no ancestor.
    void stopPropagation() { stopped = true; }
    /// Nobody else hears it.
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    bool stopped = false;
    bool stoppedAtOnce = false;
};

/// A finger, which belongs to the node where it came down until it is lifted. The mouse is a finger that can hover.
struct TouchEvent : InputEvent {
    enum class Phase {
        Began,
        Moved,
        Ended,
        Hover,
        /// The hovering pointer has left the node, or the touch was called off. Never a click.
        Left
    };

    Phase phase = Phase::Began;
    int finger = 0;
};

/// The pointer, or the first finger, as seen by whatever lies under it now. A release over nothing of the classic tree
/// still reaches the classic stage.
struct PointerEvent : InputEvent {
    /// `Click` follows a `Release` on the node that had the `Press`.
    enum class Type { Enter, Leave, Press, Release, Click };

    Type type = Type::Press;
    bool buttonDown = false;
};

enum class Key { Enter, Tab, Backspace, Delete, Left, Right, Home, End };

enum class Cursor { Arrow, Hand, Text };

} // namespace brisvale
