/*
 * Loads SVG files, grafts in the elements and frames that they refer to, and sets their joints for
 * a frame. original keeps a file as read, and expanded keeps it with everything filled in; atRest
 * copies that and sets its view, and posed then moves the joints in the copy. A placed frame goes
 * through posed again, so expansion can re-enter expanded on the same thread, and the mutex has to
 * be recursive. Both maps and the list of files in progress are touched only with that mutex held.
 */
#include "bake/Studio.h"

#include "bake/Error.h"
#include "bake/Graft.h"
#include "bake/Xml.h"

#include <algorithm>

namespace brisvale::bake {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

Rect ownView(pugi::xml_node root, const fs::path& file) {
    try {
        if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
            return Rect::parse(viewBox.value());
        }
        return Rect::parse(fmt::format("0 0 {} {}", root.attribute("width").value(), root.attribute("height").value()));
    } catch (const std::invalid_argument& fault) {
        throw Error(file, "it needs a viewBox: {}", fault.what());
    }
}

/// The elements that answer to an id: the drawing's own, or failing that all included ones.
std::vector<pugi::xml_node> findById(const std::vector<pugi::xml_node>& elements, const std::string& id) {
    std::vector<pugi::xml_node> found;
    for (const char* attribute : {"id", FORMER_ID}) {
        std::ranges::copy_if(elements, std::back_inserter(found),
                             [&](pugi::xml_node element) { return element.attribute(attribute).value() == id; });
        if (!found.empty()) {
            break;
        }
    }
    return found;
}

/// Follows "fan2/arm" from the outside in.
std::vector<pugi::xml_node> findByPath(const std::vector<pugi::xml_node>& elements, const std::string& path) {
    const size_t slash = path.find('/');
    std::vector<pugi::xml_node> found = findById(elements, path.substr(0, slash));
    if (slash == std::string::npos) {
        return found;
    }
    std::vector<pugi::xml_node> inside;
    for (const pugi::xml_node outer : found) {
        // The first of these is the outer element itself, and the rest of the path is sought only
        // below it.
        const std::vector<pugi::xml_node> below = elementsOf(outer);
        inside.insert(inside.end(), below.begin() + 1, below.end());
    }
    return findByPath(inside, path.substr(slash + 1));
}

} // namespace

void Drawing::setView(const Rect& rect) {
    view = rect;
    // The root's attributes must follow the field: placeFrame copies them, and makeSprite builds
    // its cache key from the root's text.
    setAttribute(root(), "viewBox", rect.text());
    setAttribute(root(), "width", fmt::format("{}", rect.width));
    setAttribute(root(), "height", fmt::format("{}", rect.height));
}

Drawing Drawing::copy() const {
    Drawing result{.view = view, .file = file};
    result.document.reset(document);
    return result;
}

Drawing Studio::atRest(const Subject& subject) {
    if (!fs::exists(subject.svg) && !subject.source.empty()) {
        throw Error(subject.source, "{}: there is no file {}", subject.name, subject.svg.string());
    }
    Drawing drawing{.file = subject.svg};
    drawing.document.reset(expanded(subject.svg));
    drawing.setView(subject.view ? *subject.view : ownView(drawing.root(), subject.svg));
    return drawing;
}

Drawing Studio::posed(Frame frame) {
    Drawing drawing = atRest(*frame.subject);
    // With a step of 3, frames 1 to 3 are posed as 1 and frames 4 to 6 as 4: for 5, (5 - 1) % 3 is
    // 1, and 5 - 1 is 4.
    const int heldFrame = frame.number - (frame.number - 1) % frame.subject->step;
    for (const auto& [element, joint] : rig(*frame.subject, drawing)) {
        joint->pose(element, heldFrame);
    }
    return drawing;
}

// The Rig points into subject.joints and into the drawing's document, so both must outlive it.
// Where two joints reach one element, the later in subject.joints replaces the earlier.
Studio::Rig Studio::rig(const Subject& subject, const Drawing& drawing) {
    std::vector<pugi::xml_node> named = elementsOf(drawing.root());
    std::erase_if(named, [](pugi::xml_node element) { return !element.attribute("id"); });
    Rig rig;
    for (const auto& [id, joint] : subject.joints) {
        const std::vector<pugi::xml_node> elements = findByPath(named, id);
        if (elements.empty()) {
            throw Error(subject.source, "{}: {} has no joint \"{}\"", subject.name, subject.svg.string(), id);
        }
        for (const pugi::xml_node element : elements) {
            try {
                // The result is dropped: this trial on frame 1 lets a joint that does not suit its
                // element be reported by id, before anything is posed.
                joint.motion(element, 1);
            } catch (const std::invalid_argument& fault) {
                throw Error(subject.svg, "joint \"{}\": {}", id, fault.what());
            }
            rig[element] = &joint;
        }
    }
    return rig;
}

const pugi::xml_document& Studio::original(const fs::path& file) {
    const auto found = _originals.find(file);
    return found != _originals.end() ? found->second : _originals[file] = loadXml(file, "svg");
}

// The reference stays good after the lock is released, because std::map does not move its entries
// and nothing here erases or changes a finished one.
const pugi::xml_document& Studio::expanded(const fs::path& file) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _expanded.find(file); found != _expanded.end()) {
        return found->second;
    }
    // Finished files have returned above, so a file found here leads back to itself, as when a.svg
    // places a frame of b.svg and that places one of a.svg.
    if (std::ranges::count(_expanding, file) > 0) {
        throw Error(file, "it shows a frame of itself");
    }
    pugi::xml_document document;
    document.reset(original(file));
    setAttribute(document.document_element(), "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(document.document_element(), "xmlns:xlink", "http://www.w3.org/1999/xlink");

    _expanding.push_back(file);
    try {
        int grafts = 0;
        expand(document.document_element(), file, 0, grafts);
    } catch (...) {
        // On failure too the file must leave the list, or a later request for it would be taken
        // for a loop.
        _expanding.pop_back();
        throw;
    }
    _expanding.pop_back();
    return _expanded[file] = std::move(document);
}

void Studio::expand(pugi::xml_node root, const fs::path& file, int depth, int& grafts) {
    // The list is made before anything is grafted, so the loop does not walk into new elements:
    // include expands its own, and a placed frame arrives expanded.
    for (const pugi::xml_node element : elementsOf(root)) {
        if (element.attribute("data-include")) {
            include(element, file, depth, grafts);
        } else if (element.attribute("data-frame")) {
            placeFrame(element, file, grafts);
        }
    }
}

void Studio::include(pugi::xml_node group, const fs::path& host, int depth, int& grafts) {
    const std::string target = group.attribute("data-include").value();
    group.remove_attribute("data-include");
    // Depths 0 to 15 pass, so sixteen includes may nest and the seventeenth is refused.
    if (depth == MAX_INCLUDE_DEPTH) {
        throw Error(host, "\"{}\" includes itself", target);
    }
    const size_t hash = target.find('#');
    const std::string path = target.substr(0, hash);
    // "#arm" has no path and means the host itself. "parts.svg#arm" is sought beside the host
    // first, and then in the catalog's folder.
    fs::path file = path.empty() ? host : (host.parent_path() / path).lexically_normal();
    if (!fs::exists(file)) {
        file = (_catalog.folder() / path).lexically_normal();
    }
    if (!fs::exists(file)) {
        throw Error(host, "there is no file to include as \"{}\"", target);
    }

    // The element comes from the file as read and is expanded after the graft, with its own file
    // as host, so that relative paths inside it start from there.
    pugi::xml_node element = original(file).document_element();
    if (hash != std::string::npos) {
        const std::string id = target.substr(hash + 1);
        element = element.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    }
    if (!element) {
        throw Error(host, "there is no element to include as \"{}\"", target);
    }
    // The counter is shared by nested includes, so each graft of this expansion has its own
    // prefix: g1-, g2- and so on.
    graft(element, group, fmt::format("g{}-", ++grafts));
    expand(group.first_child(), file, depth + 1, grafts);
}

void Studio::placeFrame(pugi::xml_node group, const fs::path& host, int& grafts) {
    const std::string name = group.attribute("data-frame").value();
    group.remove_attribute("data-frame");
    const std::optional<Frame> frame = _catalog.findFrame(name);
    if (!frame) {
        throw Error(host, "there is no picture or frame \"{}\"", name);
    }
    const Drawing drawing = posed(*frame);
    // A nested <svg> moves the view's corner to the origin, and clips to the view as baking does.
    pugi::xml_node window = group.prepend_child("svg");
    for (const char* attribute : {"viewBox", "width", "height"}) {
        window.append_copy(drawing.root().attribute(attribute));
    }
    graft(drawing.root(), window, fmt::format("g{}-", ++grafts));
    // Without their former ids these elements no longer answer to the second try in findById, so a
    // joint of the host does not catch them that way.
    for (pugi::xml_node element : elementsOf(window)) {
        element.remove_attribute(FORMER_ID);
        element.remove_attribute("data-part");
    }
}

} // namespace brisvale::bake
