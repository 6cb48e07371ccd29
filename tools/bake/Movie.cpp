/*
 * Cuts a subject's drawing into layers, one for each marked part that is ever visible, with a
 * picture and a keyframe for every frame. cutMovie fixes the joints inside parts as they are on
 * frame 1, then isolates the parts in parallel and follows each up through its ancestors, frame by
 * frame. The jobs only read the shared drawing and rig. thinnedOut is a separate step, for callers
 * that interpolate between keyframes.
 */
#include "bake/Movie.h"

#include "bake/Error.h"
#include "bake/Parallel.h"
#include "bake/Raster.h"
#include "bake/Xml.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace brisvale::bake {
namespace {

/// Room around a part's shapes, in stage units, for its soft edge.
constexpr double PART_MARGIN = 4;
/// How far a frame that is left out may lie off the straight way: in stage units, and as a factor.
constexpr double SHIFT_TOLERANCE = 0.1;
constexpr double FACTOR_TOLERANCE = 0.002;

/// Parts in <defs> are there to be included or used, and are not drawn where they stand.
std::vector<pugi::xml_node> partsOf(const Drawing& drawing) {
    std::vector<pugi::xml_node> parts;
    for (const pugi::xpath_node& part : drawing.root().select_nodes(".//*[@data-part][not(ancestor::defs)]")) {
        parts.push_back(part.node());
    }
    return parts;
}

bool liesInPart(pugi::xml_node element) {
    return !element.select_node("ancestor::*[@data-part]").node().empty();
}

/// The part alone, as it is drawn, but shown and solid: the keyframes take over how visible it is.
Drawing isolate(const Drawing& whole, size_t partIndex) {
    // Other jobs read the whole drawing at the same time, so only a copy is changed. The part is
    // found again in it by its index, as nodes belong to their own document.
    Drawing drawing = whole.copy();
    for (pugi::xml_node node = partsOf(drawing)[partIndex]; node != drawing.root(); node = node.parent()) {
        node.remove_attribute("display");
        node.remove_attribute("opacity");
        // The rest moves into <defs> rather than away, as the part may refer to it.
        const std::vector<pugi::xml_node> siblings(node.parent().begin(), node.parent().end());
        // The children were listed before this element was added, so it is not moved into itself,
        // and the moves do not disturb the loop.
        pugi::xml_node unseen = node.parent().append_child("defs");
        for (const pugi::xml_node sibling : siblings) {
            if (sibling != node) {
                unseen.append_move(sibling);
            }
        }
    }
    const Rect ink = inkBounds(drawing).grown(PART_MARGIN);
    drawing.setView({std::floor(ink.x), std::floor(ink.y), std::ceil(ink.width), std::ceil(ink.height)});
    return drawing;
}

/// How the joints at and above a part move it away from where it is drawn.
Keyframe follow(pugi::xml_node part, const Studio::Rig& rig, int number) {
    // Two products are built on the way up: `rest` from the transforms alone, and the key's matrix
    // with the joints' motions as well. The picture already contains the rest transforms, so they
    // are undone at the end. A part drawn at 100 and moved by 5 gives 105 and 100, which leaves a
    // shift of 5.
    Keyframe key{.frame = number - 1};
    Matrix rest;
    for (pugi::xml_node node = part; node.parent().type() == pugi::node_element; node = node.parent()) {
        const Matrix own = Matrix::parse(node.attribute("transform").value());
        rest = own * rest;
        key.matrix = own * key.matrix;
        double opacity = node.attribute("opacity").as_double(1);
        bool shown = node.attribute("display").value() != std::string_view("none");
        if (const auto found = rig.find(node); found != rig.end()) {
            const Joint& joint = *found->second;
            key.matrix = joint.motion(node, number) * key.matrix;
            // A leap at any level holds the whole part, even if its other joints move smoothly.
            key.hold |= joint.leapsAfter(number);
            opacity = joint.opacity(number).value_or(opacity);
            shown = joint.shown(number).value_or(shown);
        }
        // Opacity multiplies up the tree: 0.5 within 0.5 gives 0.25, and one hidden ancestor gives
        // 0.
        key.alpha *= shown ? opacity : 0;
    }
    if (rest.collapses()) {
        throw std::invalid_argument("it is drawn with no size");
    }
    key.matrix = key.matrix * rest.inverse();
    return key;
}

bool liesBetween(const Keyframe& key, const Keyframe& from, const Keyframe& to) {
    const double t = static_cast<double>(key.frame - from.frame) / (to.frame - from.frame);
    const auto near = [&](double Matrix::*field, double tolerance) {
        return std::abs(std::lerp(from.matrix.*field, to.matrix.*field, t) - key.matrix.*field) <= tolerance;
    };
    return near(&Matrix::a, FACTOR_TOLERANCE) && near(&Matrix::b, FACTOR_TOLERANCE) &&
           near(&Matrix::c, FACTOR_TOLERANCE) && near(&Matrix::d, FACTOR_TOLERANCE) &&
           near(&Matrix::tx, SHIFT_TOLERANCE) && near(&Matrix::ty, SHIFT_TOLERANCE) &&
           std::abs(std::lerp(from.alpha, to.alpha, t) - key.alpha) <= FACTOR_TOLERANCE;
}

// The last frame's own hold is not asked for, as it concerns only what follows the run. The first
// one's is, since nothing may be interpolated after it.
bool isStraight(std::span<const Keyframe> run) {
    return std::ranges::all_of(run.first(run.size() - 1), [&](const Keyframe& key) {
        return !key.hold && liesBetween(key, run.front(), run.back());
    });
}

} // namespace

Movie cutMovie(Studio& studio, const Subject& subject) {
    const Drawing drawing = studio.atRest(subject);
    const Studio::Rig rig = Studio::rig(subject, drawing);
    // Joints inside a part get no layer, so their first pose is drawn into its picture. A part's
    // own joint is left to follow().
    for (const auto& [element, joint] : rig) {
        if (liesInPart(element)) {
            joint->pose(element, 1);
        }
    }
    const std::vector<pugi::xml_node> parts = partsOf(drawing);
    if (parts.empty()) {
        throw Error(subject.svg, "the movie {} has no element marked data-part", subject.name);
    }

    Movie movie{drawing.view, std::vector<Layer>(parts.size())};
    parallelFor(parts.size(), [&](size_t index) {
        const std::string_view id = parts[index].attribute("id").value();
        if (liesInPart(parts[index])) {
            throw Error(subject.svg, "the part \"{}\" lies inside another part", id);
        }
        Layer& layer = movie.layers[index];
        // The index keeps names apart when parts share an id.
        layer.name = fmt::format("{}.{}.{}", subject.name, index, id);
        layer.picture = isolate(drawing, index);
        try {
            for (int number = 1; number <= subject.frames; ++number) {
                Keyframe& key = layer.frames.emplace_back(follow(parts[index], rig, number));
                // The picture starts at its view's corner, so its points are first shifted there
                // and only then moved with the part.
                key.matrix = key.matrix * Matrix::translation(layer.picture.view.x, layer.picture.view.y);
            }
        } catch (const std::invalid_argument& fault) {
            throw Error(subject.svg, "the part \"{}\": {}", id, fault.what());
        }
        // Without a loop, the last frame must not blend into the first. This needs a subject with
        // at least one frame.
        layer.frames.back().hold |= !subject.loops;
    });
    std::erase_if(movie.layers, [](const Layer& layer) {
        return std::ranges::all_of(layer.frames, [](const Keyframe& key) { return key.alpha == 0; });
    });
    return movie;
}

// A frame goes if the run from the last kept one to the frame after it is straight. Shifts of 0,
// 5, 10, 10, 10 keep frames 0, 2 and 4: frame 2 stays because frame 1 would lie at 3.3 on the way
// from 0 to 3. The list must not be empty, and each frame's number must be its index, as `from` is
// used as both.
std::vector<Keyframe> thinnedOut(const std::vector<Keyframe>& frames) {
    std::vector<Keyframe> keys = {frames.front()};
    for (size_t i = 1; i < frames.size(); ++i) {
        const size_t from = keys.back().frame;
        if (i + 1 == frames.size() || !isStraight(std::span(frames).subspan(from, i + 2 - from))) {
            keys.push_back(frames[i]);
        }
    }
    return keys;
}

} // namespace brisvale::bake
