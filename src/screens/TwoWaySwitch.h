#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// A switch between two words, of which the one not chosen is dimmed. It is two buttons in one place, each shown while
/// its knob's side is chosen. Its origin is the top left corner of the switch itself.
class TwoWaySwitch final : public Node {
public:
    struct Side {
        /// Of the button that chooses this side.
        std::string buttonName;
        std::string word;
    };

    struct Setup {
        Side left;
        Side right;
        double wordWidth = 0;
        bool onLeft = true;
        /// In the switch's units.
        std::optional<Rect> touchArea;
        /// Hears whether the left side is chosen now.
        std::function<void(bool)> onChange;
    };

    explicit TwoWaySwitch(const Setup& setup);

private:
    void show(bool onLeft);

    NodePtr _leftWord;
    NodePtr _rightWord;
    NodePtr _knobLeft;
    NodePtr _knobRight;
};

} // namespace brisvale
