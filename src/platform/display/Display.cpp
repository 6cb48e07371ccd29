/*
 * Passes time to both stages, draws them, and routes input. Pointer calls end in the InputRouter,
 * while text and keys go to the field that focus() returns. The focus is a weak pointer, so a
 * field may disappear while it has the keyboard. Listeners may also move the focus in the middle
 * of a call, which is why it is asked for again after steps that can dispatch events.
 */
#include "platform/display/Display.h"

#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/InputField.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Layouts.h"
#include "platform/display/Painter.h"
#include "platform/display/TextEngine.h"

#include <algorithm>

namespace brisvale {

namespace {

// Gathers fields in tree order, a parent before its children. A hidden or untouchable node takes
// its whole subtree out.
void collectFields(Node& node, std::vector<InputField*>& fields) {
    if (!node.visible() || !node.touchable()) {
        return;
    }
    if (auto* field = dynamic_cast<InputField*>(&node)) {
        fields.push_back(field);
    }
    for (const NodePtr& child : node.children()) {
        collectFields(*child, fields);
    }
}

} // namespace

Display::Display(Scheduler& scheduler, const Files& files, Graphics& graphics, int pixelsWide, int pixelsHigh)
    : _scheduler(scheduler),
      _files(files),
      _graphics(graphics),
      _textEngine(std::make_unique<TextEngine>(files, graphics)),
      _layouts(std::make_unique<Layouts>(files)),
      _painter(std::make_unique<Painter>(graphics, pixelsWide, pixelsHigh)),
      _lastFrameTime(scheduler.frameTime()),
      _scene(std::make_shared<Stage>(pixelsWide, pixelsHigh)),
      _classic(std::make_shared<Stage>(pixelsWide, pixelsHigh)) {
    // Made in the body because _input is declared before the stages, which would not exist yet in
    // the initialiser list.
    _input = std::make_unique<InputRouter>(*_scene, *_classic);
}

Display::~Display() = default;

Layouts& Display::layouts() {
    return *_layouts;
}

TextEngine& Display::textEngine() {
    return *_textEngine;
}

void Display::advance() {
    const double now = _scheduler.frameTime();
    const double seconds = (now - std::exchange(_lastFrameTime, now)) / 1000;
    _scene->advance(seconds);
    _classic->advance(seconds);
    // focus() is also null for a field that is no longer shown. Clearing it here sends that field
    // its FOCUS_OUT; with no field held this does nothing.
    if (focus() == nullptr) {
        setFocus(nullptr);
    }
}

void Display::render() {
    _textEngine->trimCache();
    _statistics = _painter->render({_scene.get(), _classic.get()});
}

Bitmap Display::drawToBitmap(const Node& node, const Rect& area) {
    const int width = toInt(area.width);
    const int height = toInt(area.height);
    if (width <= 0 || height <= 0) {
        return {};
    }
    return Painter(_graphics, width, height).renderToBitmap(node, {area.x, area.y});
}

void Display::pointerDown(Point pixel, int finger) {
    const CallbackScope scope;
    auto* field = dynamic_cast<InputField*>(nodeAt(pixel));
    setFocus(field);
    // setFocus puts the caret at the end of a newly focused field, so the click's position must be
    // applied afterwards, and only if no listener has moved the focus on.
    if (field != nullptr && field == focus()) {
        field->placeCaretAt(field->globalToLocal(field->stage()->fromScreen(pixel)).x);
    }
    _input->down(pixel, finger);
}

void Display::pointerMove(Point pixel, int finger) {
    _input->move(pixel, finger);
}

void Display::pointerUp(Point pixel, int finger) {
    _input->up(pixel, finger);
}

void Display::cancelTouches() {
    _input->cancel();
}

void Display::typeText(std::string_view text) {
    const CallbackScope scope;
    if (InputField* field = focus()) {
        field->type(text);
    }
}

void Display::pressKey(Key key) {
    const CallbackScope scope;
    if (InputField* field = focus()) {
        field->pressKey(key);
        // A listener to the key may already have moved the focus; Tab then does not move it a
        // second time.
        if (key == Key::Tab && field == focus()) {
            focusNextField();
        }
    }
}

Node* Display::nodeAt(Point pixel) {
    return _input->nodeAt(pixel);
}

InputField* Display::focus() const {
    const auto field = _focus.lock();
    return field && field->shown() ? field.get() : nullptr;
}

void Display::setFocus(InputField* field) {
    const auto next = field != nullptr ? std::static_pointer_cast<InputField>(field->shared_from_this()) : nullptr;
    // The new focus is stored before any event goes out, so listeners that ask for it see the new
    // field.
    const auto previous = std::exchange(_focus, next).lock();
    if (previous == next) {
        return;
    }
    if (previous) {
        previous->dispatch(InputField::FOCUS_OUT);
    }
    // A FOCUS_OUT listener may have chosen another field. This one then gets no FOCUS_IN.
    if (next && next == _focus.lock()) {
        next->moveCaret(std::u32string::npos);
        next->dispatch(InputField::FOCUS_IN);
    }
}

void Display::focusNextField() {
    std::vector<InputField*> fields;
    collectFields(*focus()->stage(), fields);
    if (auto place = std::ranges::find(fields, focus()); place != fields.end()) {
        // Wraps from the last field to the first. A lone field is set again, which changes
        // nothing.
        setFocus(++place != fields.end() ? *place : fields.front());
    }
}

Cursor Display::cursor() const {
    return _input->cursor();
}

} // namespace brisvale
