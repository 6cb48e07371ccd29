#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// The pause button. While it is on the stage it also pauses the run when the application goes to the background.
class BtnSurrender : public BtnBaseClickSound {
public:
    explicit BtnSurrender(std::string_view symbol = "BtnSurrender") : BtnBaseClickSound(symbol) {}

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    virtual void onDeactivate();
    void eventMouseDown(PointerEvent& event) override;
    void eventMouseUp(PointerEvent& event) override;
    void onClick() override;

private:
    Handle _deactivation;
};

} // namespace brisvale
