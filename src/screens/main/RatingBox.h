#pragma once

#include "platform/core/Current.h"
#include "platform/display/Node.h"

namespace brisvale {

/// The teaser that asks for a rating: two texts and a row of stars take turns beside the toucan, each folding away for
/// the next. A tap opens the rater popup.
class RatingBox final : public Node, public Current<RatingBox> {
public:
    static constexpr double TURN_MS = 10'000;

    RatingBox() { update(); }

    /// Builds the box anew, starting with the first text.
    void update();

private:
    void onRemovedFromStage() override { clear(); }
    void clear();
    void addTeasers();
    void showNext();

    std::vector<NodePtr> _teasers;
    /// Which of them is unfolded.
    std::size_t _state = 0;
    Handles _motion;
};

} // namespace brisvale
