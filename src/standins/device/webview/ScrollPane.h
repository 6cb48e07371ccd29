#pragma once

#include "platform/display/Node.h"

namespace brisvale::standins {

/// A white window on something taller, which follows the finger and glides on. A bar shows where it stands.
class ScrollPane final : public Node {
public:
    ScrollPane(double width, double height);

    /// Replaces the content and goes to its top.
    void setContent(NodePtr content, double contentHeight);
    /// In the content's units.
    Signal<Point> tapped;

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override { _frames.cancel(); }
    void onTouch(const TouchEvent& touch);
    void step();
    void scrollTo(double offset);

    double _height;
    double _contentHeight = 0;
    NodePtr _layer;
    NodePtr _bar;
    double _offset = 0;
    double _offsetLastFrame = 0;
    /// Units a frame.
    double _speed = 0;
    std::optional<int> _finger;
    double _touchStartY = 0;
    double _touchY = 0;
    Handle _touches;
    Handle _frames;
};

} // namespace brisvale::standins
