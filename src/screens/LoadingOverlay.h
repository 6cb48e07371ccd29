#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

/// Covers the world while it is generated, and shows the progress as a row of balls.
class LoadingOverlay final : public LayoutClip {
public:
    LoadingOverlay() : LayoutClip("LoadingOverlay") {}

    /// From 0 to 1. A ball that has been shown stays.
    void setVal(double progress);

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void showScenery(bool shown);
    Node& ball(int number) const;
};

} // namespace brisvale
