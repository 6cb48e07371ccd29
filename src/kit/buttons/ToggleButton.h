#pragma once

#include "kit/buttons/SceneButton.h"

namespace brisvale {

/// The on/off button of the code-built menus, with six textures: normal, hovered and pressed while on, then the same
/// while off. Every touch flips it, active or not, and the callback sees the new state.
class ToggleButton : public SceneButton {
public:
    explicit ToggleButton(TextureVector textures, std::shared_ptr<TextField> label = nullptr);

    bool isOn() const { return _on; }
    void setOn(bool on);

    bool isControl() const override { return true; }

protected:
    /// What the look's label ends in: "Off" while off.
    std::string_view extension() const { return _extension; }

    void gotoFrameLabel(std::string_view label) override;
    void setState() override;
    void click() override;

private:
    bool _on = false;
    std::string_view _extension;
};

} // namespace brisvale
