#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

/// Waits at the end of a high platform for the runner to take it. What it leaves behind is a second picture.
class Glider final : public InteractionElement {
public:
    explicit Glider(int number = 1);

    /// The first value after a change of picture gets that picture's offset.
    void setX(double x) override;
    Reaction checkReaction(const Contact& runner) override;
    void reset() override;

private:
    struct Look {
        std::string name;
        TextureVector frames;
        Fit fit;
        int xOffset = 0;
    };

    static Look lookOf(const std::string& texture);
    void wear(const Look& look);
    void onActionEnded() override;

    Look _waiting;
    Look _taken;
    const Look* _look = nullptr;
    bool _firstXPlacing = true;
};

} // namespace brisvale
