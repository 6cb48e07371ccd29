#pragma once

#include "run/hud/BaseTutorial.h"

namespace brisvale {

/// The tutorial's popup on a touch screen: the instruction, and a hand that performs the gesture.
class MobileTutorial final : public BaseTutorial {
protected:
    void draw() override;

private:
    void addText(std::string text);
};

} // namespace brisvale
