#pragma once

#include "multiplayer/ScreenIds.h"
#include "multiplayer/model/Forward.h"
#include "platform/display/LayoutClip.h"

namespace brisvale {

/// The base of every screen. A screen has two halves on one canvas: this clip, drawn by a layout in the classic tree,
/// and what `drawMenu` builds in the scene's menu layer. On arrival it sizes the scene, clears away the last screen's
/// menu and lines the halves up. A screen is shown once; the host makes a new one each time.
class BasicScreen : public LayoutClip {
public:
    using ScreenIds = multiplayer::ScreenIds;

    /// The arrival layout is done.
    static constexpr EventType<> READY{"ready"};

    /// `screenType` is one of `ScreenIds`.
    explicit BasicScreen(std::string_view symbol = {}, int screenType = ScreenIds::MAINSCREEN);

    int screenType() const { return _screenType; }
    /// Whether `READY` has been raised. A screen arrives before its children do, so they ask.
    bool ready() const { return _ready; }
    /// The part of the canvas that is on the screen, in whole units.
    virtual const Rect& visibleRect() const { return _visibleRect; }

    // The multiplayer framework's notices, which the host forwards. The base only logs them.

    virtual void gameStatusUpdate(const multiplayer::GameObject& status);
    virtual void disableButtons() {}
    virtual void setSinglePlayer(bool singlePlayer);
    virtual bool singlePlayer() const { return false; }
    virtual void setChallenged(bool challenged);

protected:
    static Node& menuLayer();

    /// The arrival layout.
    void onAddedToStage() override;
    /// Runs `dispose`, then stops and empties the clip. The menu layer stays as it is until the next screen arrives.
    void onRemovedFromStage() override;

    /// Sizes the scene for the device and centres the canvas on it.
    virtual void prepareScene();
    /// Builds the screen's content into the emptied menu layer.
    virtual void drawMenu() {}
    virtual void dispose() {}
    /// Writes to the console of the hosting page, if there is one.
    virtual void trace(const std::string& message) const;

    /// The end of the arrival: lays the clip on the canvas, works out `visibleRect` and raises `READY`.
    void alignClip();

private:
    Rect _visibleRect;
    double _screenScale = 1;
    int _screenType;
    bool _ready = false;
    bool _disposed = false;
};

} // namespace brisvale
