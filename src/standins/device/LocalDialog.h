#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"
#include "standins/device/Modal.h"

namespace brisvale {
class Display;
class InputField;
class TextField;
} // namespace brisvale

namespace brisvale::standins {

/// A modal dialog of a stand-in, over the whole classic stage: a titled card that is marked as local, with a button to
/// confirm and one to cancel. It draws its own pictures, so it needs none of the game's art. Whoever opens it fills it
/// and removes it.
class LocalDialog final : public Node {
public:
    static constexpr Color FADED_INK = 0x6B6F7B;
    /// The room for content, in the card's units.
    static constexpr Rect BODY{70, 200, 860, 300};

    /// A text that is shown in the player's language if the game knows its id, and otherwise as it stands.
    struct Wording {
        std::string text;
        std::string id;
    };

    struct Labels {
        Wording title;
        Wording confirm;
        /// The instance names of the two buttons.
        std::string confirmName;
        std::string cancelName;
    };

    LocalDialog(Display& display, const Labels& labels);

    Signal<> confirmed;
    Signal<> cancelled;

    void addText(const Rect& area, const Wording& wording, const TextFormat& format);
    /// A white box with an outline.
    void addWell(const Rect& area);
    /// A well to type in. Enter confirms.
    std::shared_ptr<InputField> addInput(const Rect& area, const std::string& name);
    /// While it is off, the confirm button is pale and does nothing.
    void allowConfirm(bool allowed);

private:
    NodePtr makeText(const Rect& area, const Wording& wording, const TextFormat& format) const;
    /// `shapes` are SVG elements, in a picture the size of the area.
    void addPicture(Node& parent, const Rect& area, const std::string& shapes);
    void addButton(const Rect& area, Color color, const Wording& label, const std::string& name,
                   std::function<void()> onClick);
    void confirm() const;

    Display& _display;
    NodePtr _card;
    NodePtr _confirmVeil;
    bool _confirmAllowed = true;
    Handles _handles;
};

} // namespace brisvale::standins
