#pragma once

#include "platform/display/Node.h"

#include <functional>

namespace brisvale {

class GameUIScene;
class PlayField;
class RunServices;

/// The play field's stand-in in the classic tree.
///
/// The first one to reach the stage sizes the scene, chooses the atlases for the device and puts the `PlayField` into
/// the scene. Every later one stands for a run: its arrival has the run built, it feeds the HUD, and its removal shuts
/// the run down. It needs a `RunServices`.
class PlayFieldContainer final : public Node {
public:
    /// `ready` is called in the tick after the arrival, and only by the first.
    explicit PlayFieldContainer(std::function<void()> ready = {});
    ~PlayFieldContainer() override;

    /// The scene once the play field is in it, and null before.
    static Stage* sceneGraph();

    /// Null until the run is built.
    PlayField* playfield() const;
    /// Shows the HUD and sets the runner off. Does nothing until the run is built.
    void startGame(bool tutorial, bool countdown, bool overlay);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void createPlayField();
    void chooseAtlases();
    void onUpdateUI();

    RunServices& _services;
    std::function<void()> _ready;
    std::shared_ptr<GameUIScene> _hud;
    Handle _readyTimer;
    Handle _hudFeed;
};

} // namespace brisvale
