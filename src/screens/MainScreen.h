#pragma once

#include "platform/core/Current.h"
#include "screens/BasicScreen.h"

namespace brisvale {

/// The hub after login: the club table, the three big buttons, the player's box and the club selection, all on one
/// layer that slides aside for the settings.
class MainScreen final : public BasicScreen, public Current<MainScreen> {
public:
    /// How far the layer slides to show the settings.
    static constexpr double SLIDE_DISTANCE = 602;

    MainScreen();

    /// Opens the settings, or closes them when any of them shows.
    void switchMenu();

private:
    void onAddedToStage() override;
    void drawMenu() override;
    void dispose() override;
    void addBigButtons();
    void quickStart();
    /// For the buttons of the menu layer, which stay until the next screen arrives and so may outlive this one.
    std::function<void()> whileAlive(void (MainScreen::*action)());

    NodePtr _moveLayer;
    Handle _slide;
};

} // namespace brisvale
