/*
 * Edits and paints one line of text with a caret. Typing and deleting work on a decoded copy of
 * the text, so the caret counts characters, not UTF-8 bytes, and edit writes the result back.
 * Painting works out the scroll that keeps the caret in view, and placeCaretAt uses that same
 * scroll to turn a click into a character index.
 */
#include "platform/display/InputField.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/display/Painter.h"
#include "platform/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace brisvale {

namespace {

constexpr char32_t MASK = U'\u2022';
constexpr char32_t DELETE_CHARACTER = 0x7F;
// The caret is shown for this long, then hidden for as long.
constexpr double BLINK_MS = 530;
/// As a share of the text's size.
constexpr double CARET_WIDTH = 0.06;

} // namespace

InputField::InputField(double width, double height, std::string text, TextFormat format)
    : TextField(width, height, std::move(text), std::move(format)) {
    setCursor(Cursor::Text);
}

void InputField::setRestriction(std::string_view characters) {
    const std::u32string rule = decodeUtf8(characters);
    _allowedRanges.clear();
    // "a-z_" becomes the ranges a to z and _ to _. A dash at either end of the rule stands for
    // itself. An empty rule leaves no ranges, which allows() takes as no restriction.
    for (std::size_t i = 0; i < rule.size(); ++i) {
        const char32_t first = rule[i];
        if (i + 2 < rule.size() && rule[i + 1] == U'-') {
            i += 2;
        }
        _allowedRanges.emplace_back(first, rule[i]);
    }
}

void InputField::setMaxChars(int count) {
    _maxChars = count;
}

bool InputField::password() const {
    return _password;
}

void InputField::setPassword(bool password) {
    _password = password;
    invalidateLayout();
}

bool InputField::focused() const {
    const Display* display = Display::instOrNull();
    return display != nullptr && display->focus() == this;
}

void InputField::onRemovedFromStage() {
    if (focused()) {
        Display::inst().setFocus(nullptr);
    }
}

TextRequest InputField::request() const {
    TextRequest line = TextField::request();
    line.scrolls = true;
    if (_password) {
        // One mark for each character keeps caret indexes valid for the masked line.
        std::ranges::fill(line.characters, MASK);
    }
    return line;
}

bool InputField::allows(char32_t character) const {
    const auto covers = [character](const auto& range) {
        return character >= range.first && character <= range.second;
    };
    // Control characters such as a line break are refused even when no restriction is set.
    return character >= U' ' && character != DELETE_CHARACTER &&
           (_allowedRanges.empty() || std::ranges::any_of(_allowedRanges, covers));
}

void InputField::type(std::string_view typed) {
    std::u32string characters = decodeUtf8(text());
    const std::size_t length = characters.size();
    // The stored caret can lie past the end: gaining focus sets it to npos.
    std::size_t caret = std::min(_caret, length);
    for (const char32_t character : decodeUtf8(typed)) {
        // Refused characters are skipped one by one. With a limit of 5, typing "defg" after "abc"
        // gives "abcde"; a limit of 0 or less means none.
        if (allows(character) && (_maxChars <= 0 || std::ssize(characters) < _maxChars)) {
            characters.insert(caret++, 1, character);
        }
    }
    if (characters.size() != length) {
        edit(characters, caret);
    }
}

void InputField::pressKey(Key key) {
    // Listeners hear the key before the text is read, so the edit below starts from whatever they
    // left.
    dispatch(KEY_DOWN, key);
    std::u32string characters = decodeUtf8(text());
    const std::size_t caret = std::min(_caret, characters.size());
    if (key == Key::Backspace && caret > 0) {
        edit(characters.erase(caret - 1, 1), caret - 1);
    } else if (key == Key::Delete && caret < characters.size()) {
        edit(characters.erase(caret, 1), caret);
    } else if (key == Key::Left && caret > 0) {
        moveCaret(caret - 1);
    } else if (key == Key::Right) {
        moveCaret(caret + 1);
    } else if (key == Key::Home) {
        moveCaret(0);
    } else if (key == Key::End) {
        moveCaret(characters.size());
    }
}

void InputField::edit(const std::u32string& characters, std::size_t caret) {
    setText(encodeUtf8(characters));
    // Text and caret are both up to date before CHANGE goes out.
    moveCaret(caret);
    dispatch(CHANGE);
}

void InputField::placeCaretAt(double x) {
    const TextLayout& line = layout();
    std::size_t index = 0;
    // Passes each character whose middle lies left of x, which finds the nearest gap. With edges
    // at 0, 10 and 20 and no scroll, x 12 gives index 1.
    while (index < line.length() && (line.xOf(index) + line.xOf(index + 1)) / 2 + _scroll < x) {
        ++index;
    }
    moveCaret(index);
}

void InputField::moveCaret(std::size_t index) {
    _caret = index;
    // Restarts the blink, so the caret shows right after it moves.
    _caretMovedAt = Display::inst().scheduler().frameTime();
}

double InputField::scrollTo(double caretX) const {
    const double room = layout().box().width - format().size * CARET_WIDTH;
    // Moves the line only as far as the caret needs: with room 100, a caret at 130 and no scroll,
    // the result is -30. The next line then keeps the text from leaving a gap at the right, or
    // moving right of its unscrolled place.
    const double revealing = std::min(std::max(_scroll, -caretX), room - caretX);
    return std::min(std::max(revealing, room - layout().bounds().right()), 0.0);
}

void InputField::paint(Painter& painter) const {
    const TextLayout& line = layout();
    const double caretX = line.xOf(_caret);
    _scroll = focused() ? scrollTo(caretX) : 0;

    const Painter::Scope scope(painter);
    if (line.bounds().width > line.box().width) {
        // Clipped before the shift, so that the box stays put while the text slides.
        painter.clip(line.box());
    }
    painter.transform({.tx = _scroll});
    line.paint(painter, format());
    if (focused() && std::fmod(Display::inst().scheduler().frameTime() - _caretMovedAt, 2 * BLINK_MS) < BLINK_MS) {
        const double width = std::max(format().size * CARET_WIDTH, 1 / painter.pixelScale());
        painter.fill({caretX, line.bounds().y, width, line.bounds().height}, format().color);
    }
}

} // namespace brisvale
