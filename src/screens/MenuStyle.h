#pragma once

#include "kit/buttons/BtnBaseScene.h"
#include "platform/display/Image.h"

/// The look that the code-built menus share, and short ways to put their parts on a node.
namespace brisvale::menu {

constexpr Color WHITE = 0xFFFFFF;
constexpr Color INK = 0x1E2230;
constexpr Color RED = 0xA32018;
constexpr Color GREY = 0x5B6275;

/// The formats keep a text on one line, which shrinks to fit.
TextFormat plain(double size, Color color, Align align = Align::Left);
TextFormat bold(double size, Color color, Align align = Align::Left);
/// White and bold with a dark outline, for texts on pictures.
TextFormat outlined(double size, Align align = Align::Left);
/// The display face, centred, for the labels of buttons.
TextFormat lettering(double size);
TextFormat wrapped(TextFormat format);

/// In the player's language.
std::string text(std::string_view id);
TextureVector frames(std::string_view prefix);

std::shared_ptr<TextField> makeText(const Rect& box, std::string content, TextFormat format);
std::shared_ptr<TextField> addText(Node& parent, const Rect& box, std::string content, TextFormat format);
std::shared_ptr<Image> addImage(Node& parent, std::string_view texture, Point at = {}, double scale = 1);
/// A picture behind the whole canvas, which mirrored copies carry on past its sides.
void addBackground(Node& parent, std::string_view texture);
/// A black veil over the canvas and whatever a screen shows beside it. It takes touches even when it is clear.
NodePtr makeShade(double alpha);

/// What `addButton` builds.
struct Button {
    std::string name;
    /// The prefix of its frames; empty for a button that is only its label and touch area.
    std::string_view looks;
    Point at;
    std::shared_ptr<TextField> label;
    std::optional<Rect> touchArea;
    std::function<void()> onClick;
};

std::shared_ptr<BtnBaseScene> addButton(Node& parent, Button button);
/// The label of a button with the looks "BtnDefault".
std::shared_ptr<TextField> defaultLabel(std::string_view textId);
/// The round close button of a window, with room around it for a finger.
void addCloseButton(Node& parent, std::string name, Point at, std::function<void()> onClick);

/// The right edge of the screen on the canvas, and the place of a button in its top corner.
double visibleRight();
Point cornerButtonPlace();

} // namespace brisvale::menu
