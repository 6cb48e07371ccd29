/*
 * Answers litehtml's questions about fonts and the window, and turns its drawing calls into nodes
 * on the canvas. Measuring and drawing build a word from the same stored format with `makeWord`,
 * so the layout uses the width of the text that is shown. Backgrounds, borders and list markers
 * all become plain quads through `fill`.
 */
#include "standins/device/webview/HtmlPainter.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brisvale::standins {
namespace {

// Carlito's proportions, in font sizes.
constexpr double ASCENT = 0.952;
constexpr double DESCENT = 0.269;
constexpr double X_HEIGHT = 0.47;
constexpr double SPACE_WIDTH = 0.226;

constexpr int MAX_FONT_SIZE = 96;
constexpr int BOLD_WEIGHT = 600;

int rounded(double value) {
    return toInt(value + 0.5);
}

Color colorOf(litehtml::web_color color) {
    // Red 0x23, green 0x66 and blue 0xA8 become 0x2366A8. Alpha is dropped here, so callers pass
    // it on separately.
    return static_cast<Color>(color.red << 16 | color.green << 8 | color.blue);
}

std::shared_ptr<TextField> makeWord(const char* text, const TextFormat& format) {
    auto word = std::make_shared<TextField>(0, 0, text, format);
    word->setAutoSize(TextField::AutoSize::Both);
    return word;
}

} // namespace

litehtml::uint_ptr HtmlPainter::create_font(const char* /*face*/, int size, int weight, litehtml::font_style style,
                                            unsigned int decoration, litehtml::font_metrics* metrics) {
    // A size of 0 becomes 1 and one of 200 becomes 96. The metrics below use the clamped size too,
    // so that lines are as high as the text drawn in them.
    const double usedSize = std::clamp(size, 1, MAX_FONT_SIZE);
    _fonts.push_back({.size = usedSize,
                      .bold = weight >= BOLD_WEIGHT,
                      .italic = style == litehtml::fontStyleItalic,
                      .underline = (decoration & litehtml::font_decoration_underline) != 0,
                      .verticalAlign = VerticalAlign::Top,
                      .wrap = false});
    metrics->ascent = rounded(usedSize * ASCENT);
    metrics->descent = rounded(usedSize * DESCENT);
    // The sum of the rounded parts, so that ascent and descent fill the line exactly.
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = rounded(usedSize * X_HEIGHT);
    // litehtml then sends no blanks to `draw_text`; it only asks for their width.
    metrics->draw_spaces = false;
    // Ids stay valid as long as the painter lives, since `delete_font` removes nothing.
    return _fonts.size();
}

int HtmlPainter::text_width(const char* text, litehtml::uint_ptr font) {
    const TextFormat& format = _fonts.at(font - 1);
    // A run of blanks counts as one space, whatever its length: 18 * 0.226, about 4 pixels at size
    // 18.
    return rounded(trim(text).empty() ? format.size * SPACE_WIDTH : makeWord(text, format)->width());
}

void HtmlPainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // Screen and window are given the same size, so media queries on either agree.
    media.width = media.device_width = _window.width;
    media.height = media.device_height = _window.height;
    media.color = 8;
    media.resolution = 96;
}

void HtmlPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    // Other transforms, such as capitalize, leave the text as it is.
    if (transform == litehtml::text_transform_uppercase) {
        text = toUpper(text);
    } else if (transform == litehtml::text_transform_lowercase) {
        text = toLower(text);
    }
}

void HtmlPainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                            const litehtml::position& box) {
    // An id of 0 would wrap round to a huge index, for which `at` throws.
    const auto word = makeWord(text, _fonts.at(font - 1));
    word->setColor(colorOf(color));
    word->setAlpha(color.alpha / 255.0);
    word->setPosition(box.x, box.y);
    _canvas.addChild(word);
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    fill(marker.pos, marker.color);
}

void HtmlPainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    // Only the colour is used; a background image is not drawn.
    fill(background.clip_box, background.color);
}

void HtmlPainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                               bool /*root*/) {
    // The sides are drawn in turn and overlap at the corners, where left and right lie on top.
    // Each is a solid bar inside the box, whatever its style: a bottom border of 2 in a box from
    // 10 to 60 starts at 58.
    fill({box.x, box.y, box.width, borders.top.width}, borders.top.color);
    fill({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}, borders.bottom.color);
    fill({box.x, box.y, borders.left.width, box.height}, borders.left.color);
    fill({box.right() - borders.right.width, box.y, borders.right.width, box.height}, borders.right.color);
}

void HtmlPainter::fill(const litehtml::position& box, litehtml::web_color color) {
    // Callers pass on whatever litehtml gives them; missing borders and transparent backgrounds
    // end here without adding a node.
    if (box.width > 0 && box.height > 0 && color.alpha > 0) {
        _canvas.add<Quad>(box.width, box.height, colorOf(color), color.alpha / 255.0)->setPosition(box.x, box.y);
    }
}

} // namespace brisvale::standins
