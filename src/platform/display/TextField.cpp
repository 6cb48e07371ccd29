/*
 * Holds a text with its format and box, and arranges them into a layout only when one is needed.
 * Setters that can move letters mark the layout as stale, and `layout` rearranges it when it is
 * next asked for. Colour and glow do not mark it, because `paint` hands over the current format
 * each time.
 */
#include "platform/display/TextField.h"

#include "platform/core/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/text/TextLayout.h"

namespace brisvale {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)),
      _format(std::move(format)),
      _box{0, 0, width, height},
      _layout(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    if (text != _text) {
        _text = text;
        invalidateLayout();
        // Comes after the layout is marked stale, so an override that asks for the layout gets the
        // new text.
        onTextSet();
    }
}

void TextField::setFormat(TextFormat format) {
    _format = std::move(format);
    invalidateLayout();
}

void TextField::setColor(Color color) {
    _format.color = color;
}

void TextField::setGlow(std::optional<Glow> glow) {
    _format.glow = glow;
}

void TextField::setBox(double width, double height) {
    _box = {0, 0, width, height};
    invalidateLayout();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    invalidateLayout();
}

Rect TextField::textBounds() const {
    return layout().bounds();
}

void TextField::paint(Painter& painter) const {
    if (!_text.empty()) {
        layout().paint(painter, _format);
    }
}

Rect TextField::contentBounds() const {
    return _autoSize == AutoSize::None ? _box : layout().box();
}

// An override that draws on other state must call `invalidateLayout` when that state changes,
// since the result is only asked for while the layout is stale.
TextRequest TextField::request() const {
    const bool freeWidth = _autoSize == AutoSize::Width || _autoSize == AutoSize::Both;
    const bool freeHeight = _autoSize == AutoSize::Height || _autoSize == AutoSize::Both;
    // A side that follows the text is passed as 0: with `AutoSize::Height`, a box of 300 by 80
    // becomes a request of 300 by 0.
    return {decodeUtf8(_text), freeWidth ? 0 : _box.width, freeHeight ? 0 : _box.height};
}

const TextLayout& TextField::layout() const {
    if (_stale) {
        _layout->arrange(request(), _format, Display::inst().textEngine());
        // Cleared only once the arranging is done, so that after an exception the next call
        // arranges again.
        _stale = false;
    }
    return *_layout;
}

} // namespace brisvale
