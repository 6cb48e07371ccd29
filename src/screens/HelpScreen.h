#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// Three pages of help behind tabs, and the ways to the tutorial, the credits, a run and the main menu.
class HelpScreen final : public BasicScreen {
public:
    HelpScreen();

private:
    void onAddedToStage() override;
    void showPage(std::string_view page);

    Handles _clicks;
};

} // namespace brisvale
