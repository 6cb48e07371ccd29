/*
 * Walks the elements of one symbol depth first, makes a node for each part, applies its
 * attributes, records it in the clip and hangs it under its holder. A `place` element goes back to
 * `Layouts::create`, whose new clip starts a builder of its own. The nested builders share the
 * depth and the count of parts in `Layouts`, which is how the limits cover them together. Values
 * that cannot be used end in `fail`, which throws.
 */
#include "platform/display/LayoutBuilder.h"

#include "platform/core/Strings.h"
#include "platform/display/InputField.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/TextureClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace brisvale {

namespace {

/// Symbols inside symbols, parts inside parts, and the parts of one symbol with all that it places: far above what
/// the game's own layouts need (3, 4 and 119), and low enough to stop a damaged file before it takes the stack or the
/// memory.
constexpr int MAX_DEPTH = 32;
constexpr int MAX_NESTING = 64;
constexpr int MAX_PARTS = 10'000;
constexpr double DEFAULT_FPS = 30;

} // namespace

// An unknown symbol makes `find` throw before the depth goes up, and the destructor does not run
// then, so the count stays right. Holding the symbol keeps its document alive even if
// `Layouts::add` replaces it meanwhile.
LayoutBuilder::LayoutBuilder(Layouts& layouts, LayoutClip& clip)
    : _layouts(layouts), _clip(clip), _symbol(layouts.find(clip.symbolName())) {
    // Only the outermost builder finds 0 here; those nested in it go on with its count of parts.
    if (_layouts._depth++ == 0) {
        _layouts._partsBuilt = 0;
    }
}

// Runs when `build` throws as well, so a failed layout leaves the depth as it was.
LayoutBuilder::~LayoutBuilder() {
    --_layouts._depth;
}

void LayoutBuilder::build() {
    if (_layouts._depth > MAX_DEPTH) {
        fail(fmt::format("it is placed inside itself, or symbols are placed more than {} deep", MAX_DEPTH));
    }
    addParts(_symbol->element, _clip, 0, 1);
}

void LayoutBuilder::addParts(pugi::xml_node parent, Node& holder, int frame, int nesting) {
    if (nesting > MAX_NESTING) {
        fail(fmt::format("its parts lie more than {} deep", MAX_NESTING));
    }
    for (const pugi::xml_node element : parent.children()) {
        const std::string_view kind = element.name();
        if (kind == "frame") {
            _clip._labels.emplace_back(element.attribute("label").value());
            // The number is the count of labels so far: the first `frame` gives its parts 1, the
            // second 2. Parts before them keep 0.
            addParts(element, holder, static_cast<int>(_clip._labels.size()), nesting + 1);
        } else if (element.type() == pugi::node_element) {
            // Counted before it is made, so part number 10,001 ends the build instead of being
            // created.
            if (++_layouts._partsBuilt > MAX_PARTS) {
                fail(fmt::format("it and the symbols around it make more than {} parts", MAX_PARTS));
            }
            const NodePtr node = makePart(element);
            place(*node, element);
            // The order matters, as `LayoutClip::indexFor` works out child positions from it. The
            // entry also keeps a group alive, to which the `holder` of its parts points.
            _clip._parts.push_back({node, element.attribute("name").value(), &holder, frame});
            // A part of frame 2 directly in the clip waits without a parent until `showFrame(2)`.
            // Inside a group it is attached at once, since the group itself comes and goes with
            // the frame.
            if (frame <= 1 || &holder != &_clip) {
                holder.addChild(node);
            }
            if (kind == "group") {
                addParts(element, *node, frame, nesting + 1);
            }
        }
    }
}

NodePtr LayoutBuilder::makePart(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "image") {
        return makeImage(element);
    }
    if (kind == "clip") {
        return makeAnimation(element);
    }
    if (kind == "quad") {
        return std::make_shared<Quad>(number(element, "width"), number(element, "height"), color(element, "color"));
    }
    if (kind == "text") {
        return makeText(element);
    }
    if (kind == "input") {
        return makeInput(element);
    }
    if (kind == "group") {
        return std::make_shared<Node>();
    }
    if (kind == "place") {
        const std::string_view placed = element.attribute("symbol").value();
        // Asked here so that the error names the symbol that does the placing; the one from
        // `create` would name only the missing symbol.
        if (!_layouts.contains(placed)) {
            fail(fmt::format("it places the symbol \"{}\", which no layout has", shortened(placed, QUOTED_IN_ERROR)));
        }
        return _layouts.create(placed);
    }
    fail(fmt::format("<{}> is not a part", shortened(kind, QUOTED_IN_ERROR)));
}

NodePtr LayoutBuilder::makeImage(pugi::xml_node element) const {
    const std::string_view name = element.attribute("texture").value();
    const auto& source = _layouts._textureSource.texture;
    const TexturePtr texture = source ? source(name) : nullptr;
    if (!texture) {
        fail(fmt::format("there is no texture \"{}\"", shortened(name, QUOTED_IN_ERROR)));
    }
    // A texture of 100 by 50 with width="200" alone gives a `SlicedImage` of 200 by 50 with border
    // 0. `slice` counts by being there, even as 0, because pugixml's `empty()` asks whether the
    // attribute is missing.
    const double width = number(element, "width", texture->width);
    const double height = number(element, "height", texture->height);
    // Stretching is slicing without a border, which leaves the part's scale and pivot their plain meaning.
    if (width != texture->width || height != texture->height || !element.attribute("slice").empty()) {
        auto sliced = std::make_shared<SlicedImage>(texture, width, height, number(element, "slice"));
        sliced->setColor(color(element, "color"));
        return sliced;
    }
    auto image = std::make_shared<Image>(texture);
    image->setColor(color(element, "color"));
    return image;
}

NodePtr LayoutBuilder::makeAnimation(pugi::xml_node element) {
    const std::string_view prefix = element.attribute("texture").value();
    const auto& source = _layouts._textureSource.frames;
    TextureVector frames = source ? source(prefix) : TextureVector();
    if (frames.empty()) {
        fail(fmt::format("there are no textures \"{}\"", shortened(prefix, QUOTED_IN_ERROR)));
    }
    auto animation = std::make_shared<TextureClip>(std::move(frames), number(element, "fps", DEFAULT_FPS));
    // Done before `addParts` attaches the part, so the listeners are in place when it first
    // reaches a stage.
    _clip.addAnimation(animation);
    return animation;
}

NodePtr LayoutBuilder::makeText(pugi::xml_node element) const {
    auto field = std::make_shared<TextField>(number(element, "width"), number(element, "height"), textOf(element),
                                             textFormat(element));
    // What comes back may be a wrapper; `place` then gives that the name and position.
    return _layouts.localize(element.attribute("id").value(), std::move(field));
}

NodePtr LayoutBuilder::makeInput(pugi::xml_node element) const {
    auto field = std::make_shared<InputField>(number(element, "width"), number(element, "height"), textOf(element),
                                              textFormat(element));
    field->setMaxChars(intAttribute(element, "maxChars"));
    field->setRestriction(element.attribute("restrict").value());
    field->setPassword(element.attribute("password").as_bool());
    return field;
}

void LayoutBuilder::place(Node& node, pugi::xml_node element) const {
    // What the layout leaves out stays as the part's own class has set it.
    node.setName(element.attribute("name").as_string(node.name().c_str()));
    node.setPosition(number(element, "x", node.x()), number(element, "y", node.y()));
    // The attribute for the axis wins over `scale`, and that over the node's own value: scale="2"
    // with scaleY="3" gives 2 and 3.
    node.setScaleX(number(element, "scaleX", number(element, "scale", node.scaleX())));
    node.setScaleY(number(element, "scaleY", number(element, "scale", node.scaleY())));
    // Given in degrees and added to the node's own radians, where the other attributes replace: 90
    // adds about 1.571.
    node.setRotation(node.rotation() + number(element, "rotation") * std::numbers::pi / 180);
    node.setPivot(number(element, "pivotX", node.pivot().x), number(element, "pivotY", node.pivot().y));
    node.setAlpha(number(element, "alpha", node.alpha()));
    node.setVisible(element.attribute("visible").as_bool(node.visible()));
    node.setTouchable(element.attribute("touchable").as_bool(node.touchable()));
}

TextFormat LayoutBuilder::textFormat(pugi::xml_node element) const {
    TextFormat format;
    format.font = element.attribute("font").as_string(format.font.c_str());
    format.size = number(element, "size", format.size);
    format.color = color(element, "color");
    format.bold = element.attribute("bold").as_bool();
    format.italic = element.attribute("italic").as_bool();
    format.underline = element.attribute("underline").as_bool();
    format.wrap = element.attribute("wrap").as_bool(format.wrap);
    // The index found becomes the enumerator, so each list must keep the order of its enum.
    // align="right" gives 2; a missing valign gives 1, the middle.
    format.align = static_cast<Align>(choice(element, "align", {"left", "center", "right"}, 0));
    format.verticalAlign = static_cast<VerticalAlign>(choice(element, "valign", {"top", "middle", "bottom"}, 1));
    // Without `glow` the format keeps its default, and `glowSize` is not read.
    if (!element.attribute("glow").empty()) {
        format.glow = Glow{.color = color(element, "glow"), .size = number(element, "glowSize", Glow().size)};
    }
    return format;
}

double LayoutBuilder::number(pugi::xml_node element, const char* name, double whenMissing) const {
    const double value = numberAttribute(element, name, whenMissing);
    if (!std::isfinite(value)) {
        fail(fmt::format("{}=\"{}\" is not a number", name,
                         shortened(element.attribute(name).value(), QUOTED_IN_ERROR)));
    }
    return value;
}

Color LayoutBuilder::color(pugi::xml_node element, const char* name) const {
    const std::string_view text = element.attribute(name).as_string("#FFFFFF");
    const char* end = text.data() + text.size();
    Color value = 0;
    // The length is checked first, since the rest reads the first two characters. The digits must
    // be consumed to the end: "#FF8000" gives 0xFF8000, while "#FF80G0" stops at the G and fails.
    if (text.size() != 7 || text.front() != '#' || std::from_chars(&text[1], end, value, 16).ptr != end) {
        fail(fmt::format("{}=\"{}\" is not a colour of the form #RRGGBB", name, shortened(text, QUOTED_IN_ERROR)));
    }
    return value;
}

int LayoutBuilder::choice(pugi::xml_node element, const char* name, std::initializer_list<std::string_view> values,
                          int whenMissing) const {
    const std::string_view text = element.attribute(name).value();
    const auto* found = std::ranges::find(values, text);
    if (found == values.end() && !text.empty()) {
        fail(fmt::format("{}=\"{}\" is not known", name, shortened(text, QUOTED_IN_ERROR)));
    }
    return text.empty() ? whenMissing : static_cast<int>(found - values.begin());
}

// Names the symbol of this builder, which is the innermost one when symbols are nested.
void LayoutBuilder::fail(std::string_view reason) const {
    throw Error("{}: symbol {}: {}", _symbol->source, shortened(_clip.symbolName(), QUOTED_IN_ERROR), reason);
}

} // namespace brisvale
