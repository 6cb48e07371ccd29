#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

/// A modal popup from the layouts. It stands in the middle of the screen, over a blocker that dims all else and takes
/// its touches. It goes with its button "btnClose", and with every change of screen.
class PopupBase : public LayoutClip {
protected:
    explicit PopupBase(std::string_view symbol);

    /// Puts the popup on top of the game container. Does nothing while there is none.
    void open();
    virtual void close() { removeFromParent(); }
    /// Runs at each showing.
    virtual void draw() {}
    void onClick(std::string_view button, std::function<void()> action);

private:
    void onAddedToStage() override;

    Handles _clicks;
};

} // namespace brisvale
