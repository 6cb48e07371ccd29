/*
 * Turns pointer events into looks, a press sound and CLICKED. onPointer() hands each event to a
 * virtual handler, and two flags remember drags across the button's edge while the pointer is
 * held. A listener on the stage clears both flags at a release, so one drag does not affect the
 * next.
 */
#include "kit/buttons/BtnBase.h"

#include "kit/sound/SoundManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brisvale {

BtnBase::BtnBase(std::string_view symbol)
    : LayoutClip(symbol), _pointer(on(POINTER, [this](PointerEvent& event) { onPointer(event); })) {
    // Must come before the measuring below, as the click area takes its size from the normal look.
    showFrame("normal");
    const Rect look = localBounds();
    add<Quad>(look.width, look.height, 0x000000, 0)->setName("clickArea");
    setTouchGroup(true);
    setCursor(Cursor::Hand);
}

bool BtnBase::mobile() {
    // Without settings the button behaves as on a desktop.
    const ButtonSettings* settings = ButtonSettings::instOrNull();
    return settings != nullptr && settings->mobile;
}

void BtnBase::setActive(bool active) {
    _active = active;
    goToFrame(active ? "normal" : "inactive");
    setCursor(active ? Cursor::Hand : Cursor::Arrow);
}

void BtnBase::setSelected(bool selected) {
    _selected = selected;
    goToFrame(selected ? "selected" : "normal");
}

void BtnBase::onAddedToStage() {
    LayoutClip::onAddedToStage();
    _stageRelease = stage()->on(POINTER, [this](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Release) {
            reset();
        }
    });
}

void BtnBase::onPointer(PointerEvent& event) {
    switch (event.type) {
    case PointerEvent::Type::Enter:
        eventMouseOver(event);
        break;
    case PointerEvent::Type::Leave:
        eventMouseOut(event);
        break;
    case PointerEvent::Type::Press:
        eventMouseDown(event);
        break;
    case PointerEvent::Type::Release:
        eventMouseUp(event);
        break;
    // Ignored, because clicks are derived from the release in eventMouseUp().
    case PointerEvent::Type::Click:
        break;
    }
}

void BtnBase::eventMouseOver(PointerEvent& event) {
    if (mobile() || !responsive()) {
        return;
    }
    goToFrame("mouseOver");
    if (!event.buttonDown) {
        return;
    }
    // Coming back with a press that began here restores the pressed look. Otherwise the press
    // began elsewhere, and the flag keeps its release from clicking.
    if (std::exchange(_draggedOut, false)) {
        goToFrame("pressed");
    } else {
        _draggedOver = true;
    }
}

void BtnBase::eventMouseOut(PointerEvent& event) {
    if (!responsive()) {
        return;
    }
    // A press that came in from elsewhere is not marked as one of the button's own when it leaves.
    if (event.buttonDown && !_draggedOver) {
        _draggedOut = true;
    }
    goToFrame("normal");
}

void BtnBase::eventMouseDown(PointerEvent& event) {
    // Done before the test below, so even an inactive or selected button can hold presses back.
    if (_stopMouseDownPropagation) {
        event.stopImmediatePropagation();
    }
    if (!responsive()) {
        return;
    }
    goToFrame("pressed");
    if (!_clickSound.empty()) {
        SoundManager::inst().playSound(_clickSound);
    }
}

void BtnBase::eventMouseUp(PointerEvent& event) {
    // Looser than responsive(): a selected button still clicks once _inactiveOnSelect is off.
    if (!_active || (_selected && _inactiveOnSelect)) {
        return;
    }
    if (!mobile()) {
        goToFrame("mouseOver");
    }
    // The flag is set only by hovering, which mobile mode turns off, so there this test does not
    // hold back a release.
    if (_draggedOver) {
        return;
    }
    onClick();
    if (_stopMouseUpPropagation) {
        event.stopImmediatePropagation();
    }
}

void BtnBase::reset() {
    _draggedOver = false;
    _draggedOut = false;
}

void BtnBase::onClick() {
    dispatch(CLICKED);
}

void BtnBase::goToFrame(std::string_view label) {
    showFrame(label);
}

} // namespace brisvale
