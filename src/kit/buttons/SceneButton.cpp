/*
 * Turns touches and changes of active, selected or label into a look, and a finished touch into a
 * click. Each of them calls the subclass's `setState`, which picks the look. As a frame change
 * takes off every child, `decorate` must run after it to put the touch quad and then the label on
 * top.
 */
#include "kit/buttons/SceneButton.h"

namespace brisvale {

SceneButton::SceneButton(TextureVector textures, std::shared_ptr<TextField> label)
    : FakedLegacyMC(std::move(textures)),
      _textField(std::move(label)),
      _touches(on(TOUCH, [this](TouchEvent& touch) { onTouch(touch); })) {
    // The picture is replaced as the finger comes down, so the touch has to belong to the button itself.
    setTouchGroup(true);
    setCursor(Cursor::Hand);
}

void SceneButton::setActive(bool active) {
    _active = active;
    setCursor(active ? Cursor::Hand : Cursor::Arrow);
    setState();
}

void SceneButton::setSelected(bool selected) {
    _selected = selected;
    setState();
}

void SceneButton::setCustomClickArea(const Rect& area) {
    if (_clickQuad) {
        _clickQuad->removeFromParent();
    }
    _customClickArea = area;
    _clickQuad = std::make_shared<Quad>(area.width, area.height, 0xFF0000, 0);
    _clickQuad->setPosition(area.x, area.y);
}

void SceneButton::setTextField(std::shared_ptr<TextField> label) {
    if (_textField) {
        // The old label is taken off here because `decorate` knows only the new one.
        removeChild(*_textField);
    }
    _textField = std::move(label);
    setState();
}

void SceneButton::addStandardGlow(const Glow& glow) {
    for (const std::string_view look : LOOKS) {
        addFrameGlow(std::string(look), glow);
    }
}

void SceneButton::decorate(std::string_view look) {
    if (_clickQuad) {
        addChild(_clickQuad);
    }
    if (_textField) {
        const auto glow = _glows.find(look);
        _textField->setGlow(glow != _glows.end() ? std::optional(glow->second) : std::nullopt);
        addChild(_textField);
    }
}

void SceneButton::onTouch(TouchEvent& touch) {
    using Phase = TouchEvent::Phase;
    // A hover says nothing about a press, so the flag is left alone; an ended touch clears it.
    if (touch.phase != Phase::Hover) {
        _mouseDown = touch.phase == Phase::Began || touch.phase == Phase::Moved;
    }
    // The look is brought up to date before the click, so the callback finds the button already
    // released.
    setState();
    if (touch.phase == Phase::Ended && acceptsClicks()) {
        click();
    }
}

void SceneButton::click() {
    // A copy, as the callback may replace itself.
    if (const auto callback = _onClick) {
        callback();
    }
}

} // namespace brisvale
