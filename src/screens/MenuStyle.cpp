/*
 * Builds the menus' parts in one style. The format functions give presets, which `makeText` and
 * the `add` functions turn into nodes, fetching textures by name. The `add` functions attach what
 * they build to the given parent, while `makeText`, `defaultLabel` and `makeShade` return a loose
 * node for the caller to attach.
 */
#include "screens/MenuStyle.h"

#include "assets/Assets.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/display/Quad.h"
#include "screens/Canvas.h"

namespace brisvale::menu {

TextFormat plain(double size, Color color, Align align) {
    return {.size = size, .color = color, .align = align, .wrap = false};
}

TextFormat bold(double size, Color color, Align align) {
    return {.size = size, .color = color, .bold = true, .align = align, .wrap = false};
}

TextFormat outlined(double size, Align align) {
    return {.size = size, .bold = true, .align = align, .glow = Glow{.size = 4}, .wrap = false};
}

TextFormat lettering(double size) {
    return {.font = "Zeduru Veruv", .size = size, .align = Align::Center, .glow = Glow{}, .wrap = false};
}

// Changes its own copy, so any preset can be passed through it.
TextFormat wrapped(TextFormat format) {
    format.wrap = true;
    return format;
}

std::string text(std::string_view id) {
    return LocalizedTextGame::inst().getText(id);
}

TextureVector frames(std::string_view prefix) {
    return Assets::inst().requireTextureVector(prefix);
}

std::shared_ptr<TextField> makeText(const Rect& box, std::string content, TextFormat format) {
    auto field = std::make_shared<TextField>(box.width, box.height, std::move(content), std::move(format));
    field->setPosition(box.x, box.y);
    // A text lies over buttons and pictures, and must not take the touches meant for them.
    field->setTouchable(false);
    return field;
}

std::shared_ptr<TextField> addText(Node& parent, const Rect& box, std::string content, TextFormat format) {
    auto field = makeText(box, std::move(content), std::move(format));
    parent.addChild(field);
    return field;
}

std::shared_ptr<Image> addImage(Node& parent, std::string_view texture, Point at, double scale) {
    auto image = parent.add<Image>(Assets::inst().requireTexture(texture));
    image->setPosition(at.x, at.y);
    image->setScale(scale);
    return image;
}

void addBackground(Node& parent, std::string_view texture) {
    // The copies reach a little under the picture, so that no seam shows.
    constexpr double OVERLAP = 2;
    const double width = Assets::inst().requireTexture(texture)->width;
    const double left = (canvas::WIDTH - width) / 2;
    // The negative scale flips the copy about its position, so it reaches left from there. With a
    // width of 2000 and `left` at -40, the copies cover -2038 to -38 and 1958 to 3958, and the
    // picture covers -40 to 1960.
    addImage(parent, texture, {left + OVERLAP, 0})->setScaleX(-1);
    addImage(parent, texture, {left + 2 * width - OVERLAP, 0})->setScaleX(-1);
    // Added last, so that the picture lies over the edges of both copies.
    addImage(parent, texture, {left, 0});
}

NodePtr makeShade(double alpha) {
    constexpr Rect AREA = canvas::BEYOND_ANY_SCREEN;
    auto shade = std::make_shared<Quad>(AREA.width, AREA.height, 0x000000, alpha);
    shade->setPosition(AREA.x, AREA.y);
    return shade;
}

std::shared_ptr<BtnBaseScene> addButton(Node& parent, Button button) {
    const std::optional<Glow> glow = button.label ? button.label->format().glow : std::nullopt;
    // Empty looks pass an empty vector on, without asking the assets for any frames.
    auto made = parent.add<BtnBaseScene>(button.looks.empty() ? TextureVector{} : frames(button.looks), button.label);
    made->setName(std::move(button.name));
    made->setPosition(button.at.x, button.at.y);
    made->setOnClick(std::move(button.onClick));
    if (button.touchArea) {
        made->setCustomClickArea(*button.touchArea);
    }
    // The button glows as its label does: one with a `lettering` label gets a glow, one with a
    // `plain` label or none does not.
    if (glow) {
        made->addStandardGlow(*glow);
    }
    return made;
}

std::shared_ptr<TextField> defaultLabel(std::string_view textId) {
    return makeText({30, 4, 440, 96}, text(textId), lettering(42));
}

void addCloseButton(Node& parent, std::string name, Point at, std::function<void()> onClick) {
    // The touch area runs from -30 to 90 on both axes, measured from the button's own corner.
    addButton(parent, {.name = std::move(name),
                       .looks = "BtnClose",
                       .at = at,
                       .touchArea = Rect{-30, -30, 120, 120},
                       .onClick = std::move(onClick)});
}

double visibleRight() {
    // Takes the visible part as centred on the canvas: when it begins at -100, the screen ends 100
    // past `WIDTH`.
    return canvas::WIDTH - canvas::visiblePart().x;
}

Point cornerButtonPlace() {
    return {visibleRight() - 220, canvas::visiblePart().y + 26};
}

} // namespace brisvale::menu
