#pragma once

#include "kit/buttons/FakedLegacyMC.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <array>

namespace brisvale {

/// What the code-built push button and toggle share: a label with a glow for each look, a touch area, the following of
/// touches, and the click callback. A touch that began on the button clicks wherever it ends.
class SceneButton : public FakedLegacyMC {
public:
    static constexpr std::array<std::string_view, 5> LOOKS{"normal", "mouseOver", "pressed", "selected", "inactive"};

    /// The callback is no handle: it may capture `this` only of an object that outlives the button's time on the stage.
    const std::function<void()>& onClick() const { return _onClick; }
    void setOnClick(std::function<void()> callback) { _onClick = std::move(callback); }

    bool active() const { return _active; }
    void setActive(bool active);
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// A touch area beyond the picture, in the button's own units.
    const std::optional<Rect>& customClickArea() const { return _customClickArea; }
    virtual void setCustomClickArea(const Rect& area);

    const std::shared_ptr<TextField>& textField() const { return _textField; }
    void setTextField(std::shared_ptr<TextField> label);
    /// The label shows the glow of the current look, and none where the look has none.
    virtual void addStandardGlow(const Glow& glow);
    void addFrameGlow(std::string look, const Glow& glow) { _glows[std::move(look)] = glow; }

protected:
    SceneButton(TextureVector textures, std::shared_ptr<TextField> label);

    bool mouseDown() const { return _mouseDown; }
    const std::shared_ptr<Quad>& clickQuad() const { return _clickQuad; }
    /// Puts the touch area and the label back over the picture.
    void decorate(std::string_view look);

    /// Chooses and shows the look.
    virtual void setState() = 0;
    virtual void onTouch(TouchEvent& touch);
    virtual bool acceptsClicks() const { return true; }
    /// Runs the callback.
    virtual void click();

private:
    std::shared_ptr<TextField> _textField;
    std::map<std::string, Glow, std::less<>> _glows;
    std::function<void()> _onClick;
    std::optional<Rect> _customClickArea;
    std::shared_ptr<Quad> _clickQuad;
    bool _mouseDown = false;
    bool _active = true;
    bool _selected = false;
    Handle _touches;
};

} // namespace brisvale
