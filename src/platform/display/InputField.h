#pragma once

#include "platform/display/TextField.h"

namespace brisvale {

/// One line of text that the player edits. A press gives it the keyboard, with a caret; it loses that to a press
/// elsewhere, or by being hidden or leaving the stage. Tab passes the keyboard to the next field.
class InputField final : public TextField {
public:
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    /// The player has changed the text.
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<Key> KEY_DOWN{"keyDown"};

    InputField(double width, double height, std::string text = {}, TextFormat format = {});

    /// The characters that can be typed, with ranges, as in "a-zA-Z0-9"; empty allows all.
    void setRestriction(std::string_view characters);
    /// How many can be typed; 0 for no limit.
    void setMaxChars(int count);
    /// Shows a dot for each character.
    bool password() const;
    void setPassword(bool password);

    bool focused() const;
    bool isControl() const override { return true; }

protected:
    void paint(Painter& painter) const override;
    void onRemovedFromStage() override;
    void onTextSet() override { _caret = std::u32string::npos; }
    TextRequest request() const override;

private:
    friend class Display;

    void type(std::string_view typed);
    void pressKey(Key key);
    void placeCaretAt(double x);
    void moveCaret(std::size_t index);
    void edit(const std::u32string& characters, std::size_t caret);
    bool allows(char32_t character) const;
    /// How far the text is moved to the right, so that the caret stays within the box.
    double scrollTo(double caretX) const;

    std::vector<std::pair<char32_t, char32_t>> _allowedRanges;
    int _maxChars = 0;
    bool _password = false;
    /// Counted in characters; anything beyond the text means its end.
    std::size_t _caret = std::u32string::npos;
    double _caretMovedAt = 0;
    mutable double _scroll = 0;
};

} // namespace brisvale
