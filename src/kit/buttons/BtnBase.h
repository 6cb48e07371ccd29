#pragma once

#include "platform/core/Current.h"
#include "platform/display/LayoutClip.h"

namespace brisvale {

/// What all layout buttons of one application share.
struct ButtonSettings final : Current<ButtonSettings> {
    /// Turns off every hover look. Any release on a button then clicks it, wherever the touch began.
    bool mobile = false;
};

/// The button of the layout-drawn screens and popups. Its looks are its symbol's frames "normal", "mouseOver",
/// "pressed", "selected" and "inactive"; one that the symbol lacks leaves the look as it was.
class BtnBase : public LayoutClip {
public:
    static constexpr EventType<> CLICKED{"clicked"};

    explicit BtnBase(std::string_view symbol = {});

    static bool mobile();
    static void setMobile(bool mobile) { ButtonSettings::inst().mobile = mobile; }

    bool active() const { return _active; }
    void setActive(bool active);
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// Whether a selected button ignores releases.
    bool inactiveOnSelect() const { return _inactiveOnSelect; }
    void setInactiveOnSelect(bool inactive) { _inactiveOnSelect = inactive; }
    void setStopMouseDownPropagation(bool stop) { _stopMouseDownPropagation = stop; }
    void setStopMouseUpPropagation(bool stop) { _stopMouseUpPropagation = stop; }
    /// The sound of a press; empty for none.
    const std::string& clickSound() const { return _clickSound; }
    void setClickSound(std::string id) { _clickSound = std::move(id); }

    bool isControl() const override { return _active; }

protected:
    void onAddedToStage() override;
    virtual void eventMouseOver(PointerEvent& event);
    virtual void eventMouseOut(PointerEvent& event);
    virtual void eventMouseDown(PointerEvent& event);
    virtual void eventMouseUp(PointerEvent& event);
    /// A release anywhere.
    virtual void reset();
    /// A release that counts.
    virtual void onClick();
    /// Every change of look passes here, so that a subclass can map the labels.
    virtual void goToFrame(std::string_view label);

private:
    void onPointer(PointerEvent& event);
    bool responsive() const { return _active && !_selected; }

    std::string _clickSound;
    /// A press that began elsewhere has entered the button.
    bool _draggedOver = false;
    /// A press that began on the button has left it.
    bool _draggedOut = false;
    bool _active = true;
    bool _selected = false;
    bool _inactiveOnSelect = true;
    bool _stopMouseDownPropagation = false;
    bool _stopMouseUpPropagation = false;
    Handle _pointer;
    Handle _stageRelease;
};

} // namespace brisvale
