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
};

} // namespace brisvale
