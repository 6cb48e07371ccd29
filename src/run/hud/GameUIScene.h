#pragma once

#include "platform/display/Node.h"

namespace brisvale {

class BoostBar;
class ITutorial;
class TextField;
struct GameUI;

/// The HUD of one run: the boost bar, the distance, the points and the tutorial's popup. It shows what it is told each
/// frame, and does work only when that has changed. Touches go through it.
class GameUIScene final : public Node {
public:
    static constexpr const char* FONT = "Zeduru Veruv";

    explicit GameUIScene(const GameUI& switches);

    /// Builds the parts for the scene's width, the first time, and shows zeros.
    void init();
    bool initialized() const { return _boostBar != nullptr; }

    /// These do nothing before `init`.
    void updateBoost(int level);
    void updateDistance(int metres);
    void updatePoints(int points);
    /// An empty label hides the popup.
    void showTutorialPopUp(const std::string& label);
    void hideTutorialPopUp();
    /// Shows and hides the displays as the switches say. Every update does.
    void updateView();

private:
    void build(int diff);
    /// Whether `value` is news.
    bool changed(int& shown, int value);

    const GameUI& _switches;
    std::shared_ptr<BoostBar> _boostBar;
    std::shared_ptr<TextField> _distance;
    std::shared_ptr<TextField> _points;
    NodePtr _coinSymbol;
    std::shared_ptr<ITutorial> _tutorial;
    int _oldBoost = -1;
    int _oldDistance = -1;
    int _oldCoins = -1;
    std::string _lastType;
};

} // namespace brisvale
