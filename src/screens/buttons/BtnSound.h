#pragma once

#include "screens/buttons/BtnOnOff.h"

namespace brisvale {

class BasicScreen;

/// Switches sound and music together and remembers the choice. Placed directly on a screen, it moves to the top right
/// corner of what is visible.
class BtnSound final : public BtnOnOff {
public:
    explicit BtnSound(std::string_view symbol = "BtnSound");

private:
    void onAddedToStage() override;
    void eventMouseUp(PointerEvent& event) override;
    void onClick() override;
    void moveToCorner(const BasicScreen& screen);

    Handle _screenReady;
};

} // namespace brisvale
