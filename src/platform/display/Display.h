#pragma once

#include "platform/core/Current.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace brisvale {

class Files;
class Graphics;
class InputField;
class InputRouter;
class Layouts;
class Painter;
class Scheduler;
class TextEngine;

/// The screen: two trees of the same nodes, which share one renderer, one hit test and one text engine. The scene holds
/// the run and the code-built menus in logical units. The classic tree holds the layout-drawn screens and popups in
/// screen pixels; it is drawn on top and is hit first.
class Display final : public Current<Display> {
public:
    /// What the last `render` cost.
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// Pixels covered, in screens.
        double coverage = 0;
    };

    Display(Scheduler& scheduler, const Files& files, Graphics& graphics, int pixelsWide, int pixelsHigh);
    ~Display();

    Stage& scene() { return *_scene; }
    Stage& classic() { return *_classic; }
    Layouts& layouts();
    TextEngine& textEngine();
    Graphics& graphics() { return _graphics; }
    Scheduler& scheduler() { return _scheduler; }
    const Files& files() const { return _files; }

    /// Lets the time since the last call pass on both stages. The frame loop calls it after the scheduler's tick.
    void advance();
    void render();
    const Statistics& statistics() const { return _statistics; }
    /// Draws `area` of a node and its children into a transparent bitmap, one pixel to the node's own unit and
    /// truncated to whole pixels. The node's own place, turn, scale and alpha play no part, and it need not be on a
    /// stage.
    Bitmap drawToBitmap(const Node& node, const Rect& area);

    // Input, from the window or a script, in screen pixels

    void pointerDown(Point pixel, int finger = 0);
    /// A hover when that finger is not down.
    void pointerMove(Point pixel, int finger = 0);
    void pointerUp(Point pixel, int finger = 0);
    /// Calls off every touch without a click, as when the application goes to the background.
    void cancelTouches();
    void typeText(std::string_view text);
    void pressKey(Key key);

    /// What a touch there would reach, or null.
    Node* nodeAt(Point pixel);
    /// The field that has the keyboard, or null.
    InputField* focus() const;
    void setFocus(InputField* field);
    Cursor cursor() const;

private:
    void focusNextField();

    Scheduler& _scheduler;
    const Files& _files;
    Graphics& _graphics;
    std::unique_ptr<TextEngine> _textEngine;
    std::unique_ptr<Layouts> _layouts;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<InputRouter> _input;
    std::weak_ptr<InputField> _focus;
    double _lastFrameTime;
    std::shared_ptr<Stage> _scene;
    std::shared_ptr<Stage> _classic;
    Statistics _statistics;
};

} // namespace brisvale
