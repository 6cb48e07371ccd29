#pragma once

#include "platform/display/Node.h"

namespace brisvale {

/// Presents the tutorial's current lesson.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual void showFrame(const std::string& label) = 0;
    /// The label last shown.
    virtual const std::string& currentFrameLabel() const = 0;
    /// What the HUD places, shows and hides.
    virtual Node& tutorial() = 0;
};

/// A presenter that is its own node, and lets touches through to the run.
class BaseTutorial : public Node, public ITutorial {
public:
    BaseTutorial() { setTouchable(false); }

    void showFrame(const std::string& label) override {
        _actualFrame = label;
        draw();
    }
    const std::string& currentFrameLabel() const override { return _actualFrame; }
    Node& tutorial() override { return *this; }

protected:
    /// Builds the content for the current label.
    virtual void draw() {}

private:
    std::string _actualFrame;
};

} // namespace brisvale
