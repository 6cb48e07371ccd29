#pragma once

#include "kit/buttons/SceneButton.h"

namespace brisvale {

/// The push button of the code-built menus. Its textures are its looks, in the order of `LOOKS`, as far as they go;
/// with none it is only its label and touch area. Hovering changes the pointer and not the look.
class BtnBaseScene : public SceneButton {
public:
    explicit BtnBaseScene(TextureVector textures, std::shared_ptr<TextField> label = nullptr);

    void setCustomClickArea(const Rect& area) override;
    /// Makes the touch area visible, for laying out.
    void setClickAreaAlpha(double alpha);
    /// Shown behind the picture while the button is held down.
    void setPressQuad(std::shared_ptr<Quad> quad);
    /// Keeps the button's touches from further listeners and from its ancestors.
    bool stopPropagation() const { return _stopPropagation; }
    void setStopPropagation(bool stop) { _stopPropagation = stop; }
    void addStandardGlow(const Glow& glow) override;

    bool isControl() const override { return active(); }

protected:
    void gotoFrameLabel(std::string_view label) override;
    void setState() override;
    void onTouch(TouchEvent& touch) override;
    bool acceptsClicks() const override { return active(); }

private:
    std::shared_ptr<Quad> _pressQuad;
    double _clickAreaAlpha = 0;
    bool _stopPropagation = false;
};

} // namespace brisvale
