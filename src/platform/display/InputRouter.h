#pragma once

#include "platform/display/Stage.h"

#include <map>

namespace brisvale {

/// Turns fingers on the screen into the touch and pointer events of the two stages.
class InputRouter final {
public:
    InputRouter(Stage& scene, Stage& classic) : _scene(scene), _classic(classic) {}

    void down(Point pixel, int finger);
    void move(Point pixel, int finger);
    void up(Point pixel, int finger);
    void cancel();

    Node* nodeAt(Point pixel) const;
    Cursor cursor() const;

private:
    /// A node and its ancestors when a finger reached it. If it leaves the stage, the nearest that stays takes over.
    using Path = std::vector<std::weak_ptr<Node>>;

    struct Touch {
        Path path;
        Point start;
        Point pixel;
    };

    /// Whether a new touch could still get to the node that this one holds.
    bool withinReach(const Touch& touch) const;
    NodePtr targetAt(Point pixel, Stage& otherwise) const;
    void hover(Point pixel, int finger);
    void movePointer(Point pixel);
    void releasePointer(Point pixel);
    void sendPointer(const NodePtr& target, PointerEvent::Type type) const;

    Stage& _scene;
    Stage& _classic;
    std::map<int, Touch> _touches;
    std::weak_ptr<Node> _hovered;
    /// The finger that counts as the pointer, while it is down.
    std::optional<int> _pointerFinger;
    Point _pointerPixel{-1, -1};
    std::weak_ptr<Node> _underPointer;
    std::weak_ptr<Node> _pressed;
};

} // namespace brisvale
