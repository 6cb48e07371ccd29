#include "standins/device/LocalDialog.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/InputField.h"
#include "platform/display/Layouts.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorSymbol.h"

#include <algorithm>

namespace brisvale::standins {
namespace {

// The rectangles below are in the card's own units. The two buttons leave equal margins: 70 on the
// left, and 520 + 410 = 930, which is 70 short of 1000, on the right.
constexpr Rect CARD{0, 0, 1000, 690};
constexpr Rect TITLE{70, 22, 860, 96};
constexpr Rect LOCAL_MARK{40, 130, 920, 46};
constexpr Rect CANCEL_BUTTON{70, 528, 410, 112};
constexpr Rect CONFIRM_BUTTON{520, 528, 410, 112};

constexpr Color RED = 0xA32018;
constexpr Color GREEN = 0x3FA34D;

// Later shapes cover earlier ones. The dark shape ends at 18 + 672 = 690 and the card at 674, so
// 16 units show below it as a shadow. The yellow band from 128 to 178 holds LOCAL_MARK, and the
// outline comes last to lie over all the edges.
constexpr const char* CARD_SHAPES = R"(
    <rect x="4" y="18" width="992" height="672" rx="44" fill="#1E2230" fill-opacity="0.5"/>
    <rect x="4" y="4" width="992" height="670" rx="44" fill="#FFF6E3"/>
    <path d="M4 130V48A44 44 0 0 1 48 4H952A44 44 0 0 1 996 48V130Z" fill="#7CC7F2"/>
    <rect x="44" y="18" width="912" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.45"/>
    <rect x="4" y="128" width="992" height="50" fill="#FFD23F" stroke="#1E2230" stroke-width="4"/>
    <rect x="4" y="4" width="992" height="670" rx="44" fill="none" stroke="#1E2230" stroke-width="8"/>)";

// Its size has to match CONFIRM_BUTTON, which it covers.
constexpr const char* VEIL_SHAPES = R"(<rect width="410" height="112" fill="#FFF6E3" fill-opacity="0.6"/>)";

// A stroke 6 wide reaches 3 units beyond its path, so the shapes are inset by 3 to keep it inside
// the picture. For a button of 410 by 112 the body is 404 by 106 and the bright face only 92 high,
// which leaves 14 units of the darkened body as a lip at the foot. The colour is padded to six
// digits, as SVG needs.
std::string buttonShapes(const Rect& area, Color color) {
    return fmt::format(R"(
        <rect x="3" y="3" width="{0}" height="{1}" rx="32" fill="#{2:06X}"/>
        <rect x="3" y="3" width="{0}" height="{1}" rx="32" fill="#1E2230" fill-opacity="0.3"/>
        <rect x="3" y="3" width="{0}" height="{3}" rx="32" fill="#{2:06X}"/>
        <rect x="30" y="14" width="{4}" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>
        <rect x="3" y="3" width="{0}" height="{1}" rx="32" fill="none" stroke="#1E2230" stroke-width="6"/>)",
                       area.width - 6, area.height - 6, color, area.height - 20, area.width - 60);
}

TextFormat displayFace(double size) {
    return {.font = "Roboto", .size = size, .align = Align::Center, .glow = Glow{}, .wrap = false};
}

class Button final : public Node {
public:
    bool isControl() const override { return true; }
};

} // namespace

LocalDialog::LocalDialog(Display& display, const Labels& labels) : _display(display), _card(std::make_shared<Node>()) {
    layOutModal(*this, _card, display.classic(), {.area = CARD, .screenShare = 0.8, .shadeAlpha = 0.65});
    addPicture(*_card, CARD, CARD_SHAPES);
    addText(TITLE, labels.title, displayFace(60));
    addText(LOCAL_MARK, {"LOCAL STAND-IN  \u2022  this is not the real network", "TEXT_SOCIAL_LOCAL"},
            {.size = 30, .color = INK, .bold = true, .align = Align::Center});
    addButton(CANCEL_BUTTON, RED, {"Cancel", "TEXT_SOCIAL_CANCEL"}, labels.cancelName, [this] { cancelled.emit(); });
    addButton(CONFIRM_BUTTON, GREEN, labels.confirm, labels.confirmName, [this] { confirm(); });
    // Added after the confirm button so that it is drawn over it. It takes no touches itself, so
    // it only changes how the button looks.
    _confirmVeil = _card->add<Node>();
    _confirmVeil->setTouchable(false);
    addPicture(*_confirmVeil, CONFIRM_BUTTON, VEIL_SHAPES);
    allowConfirm(true);
}

// The field is made with the fallback wording and handed to localize; it is the node that comes
// back, not the field, that is placed and returned.
NodePtr LocalDialog::makeText(const Rect& area, const Wording& wording, const TextFormat& format) const {
    NodePtr text = _display.layouts().localize(
        wording.id, std::make_shared<TextField>(area.width, area.height, wording.text, format));
    text->setPosition(area.x, area.y);
    return text;
}

void LocalDialog::addText(const Rect& area, const Wording& wording, const TextFormat& format) {
    _card->addChild(makeText(area, wording, format));
}

void LocalDialog::addWell(const Rect& area) {
    addPicture(
        *_card, area,
        fmt::format(
            R"(<rect x="3" y="3" width="{}" height="{}" rx="22" fill="#FFFFFF" stroke="#1E2230" stroke-width="5"/>)",
            area.width - 6, area.height - 6));
}

// The field is inset on both sides of its well: an area 860 wide gets a field of 860 - 56 = 804.
// Enter confirms just as the button does, and is held back in the same way.
std::shared_ptr<InputField> LocalDialog::addInput(const Rect& area, const std::string& name) {
    constexpr double MARGIN = 28;
    addWell(area);
    auto input = _card->add<InputField>(area.width - 2 * MARGIN, area.height, "",
                                        TextFormat{.size = 52, .color = INK, .bold = true, .wrap = false});
    input->setName(name);
    input->setPosition(area.x + MARGIN, area.y);
    _handles += input->on(InputField::KEY_DOWN, [this](Key key) {
        if (key == Key::Enter) {
            confirm();
        }
    });
    return input;
}

// The flag is what stops a confirmation; the veil merely shows it.
void LocalDialog::allowConfirm(bool allowed) {
    _confirmAllowed = allowed;
    _confirmVeil->setVisible(!allowed);
}

// Draws the shapes once, as a bitmap at the card's present scale. At a scale of 0.5 a picture 410
// units wide needs 205 pixels, and the texture is given the same 0.5, so that it still measures
// 410 units on the card. The scale must not be 0, since its inverse is passed to draw.
void LocalDialog::addPicture(Node& parent, const Rect& area, const std::string& shapes) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
        area.width, area.height, shapes);
    const VectorSymbol symbol(_display, area.width, area.height, {{.svg = svg}});
    const double pixelsPerUnit = _card->scaleX();
    const Bitmap pixels = symbol.draw(0, {0, 0, area.width, area.height}, 1 / pixelsPerUnit);
    parent.add<Image>(Texture::fromBitmap(pixels, pixelsPerUnit))->setPosition(area.x, area.y);
}

void LocalDialog::addButton(const Rect& area, Color color, const Wording& label, const std::string& name,
                            std::function<void()> onClick) {
    const auto button = _card->add<Button>();
    button->setName(name);
    button->setTouchGroup(true);
    button->setCursor(Cursor::Hand);
    addPicture(*button, {0, 0, area.width, area.height}, buttonShapes(area, color));
    // The label's box stops 8 units above the button's foot, which centres the text nearer to the
    // bright face than to the whole button.
    button->addChild(makeText({24, 0, area.width - 48, area.height - 8}, label, displayFace(48)));
    // With the pivot in the middle a pressed button shrinks towards its centre, and for the same
    // reason it is placed by its centre.
    button->centerPivot();
    button->setPosition(area.center().x, area.center().y);
    // `face` is a plain pointer, so the listener has no share in owning the button. Any event
    // other than a press brings the button back to full size.
    _handles += button->on(POINTER, [face = button.get(), onClick = std::move(onClick)](const PointerEvent& event) {
        face->setScale(event.type == PointerEvent::Type::Press ? 0.95 : 1);
        if (event.type == PointerEvent::Type::Click) {
            onClick();
        }
    });
}

void LocalDialog::confirm() const {
    if (_confirmAllowed) {
        confirmed.emit();
    }
}

} // namespace brisvale::standins
