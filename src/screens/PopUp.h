#pragma once

#include "platform/display/LayoutClip.h"

namespace brisvale {

/// The pause popup. The game screen simply adds and removes it; `show` and `hide` are for popping it in and out.
class PopUp final : public LayoutClip {
public:
    static constexpr EventType<> SHOW_DONE{"showDone"};

    PopUp() : LayoutClip("PopUp") {}

    /// Also makes the parent visible.
    void show();
    /// Ends by hiding the parent.
    void hide();

private:
    void showParent(bool shown);

    Handle _motion;
};

} // namespace brisvale
