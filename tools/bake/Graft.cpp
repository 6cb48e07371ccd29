/*
 * Copies part of one SVG drawing into another along with what its look depends on. graft builds a
 * wrapper group, gives it the inherited paint, the copied content and a defs element with the
 * style sheets, and then lets a Renamer prefix it all. While renaming, the Renamer collects the
 * ids that are referred to, and graft fetches the definitions that are still absent. Those may
 * refer to more, so the two take turns until nothing is wanted.
 */
#include "bake/Graft.h"

#include "bake/Geometry.h"
#include "bake/Xml.h"

#include <set>

namespace brisvale::bake {
namespace {

bool isInherited(std::string_view attribute) {
    static const std::set<std::string_view> others = {"color", "paint-order", "text-anchor", "letter-spacing", "class"};
    return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute.starts_with("font") ||
           others.contains(attribute);
}

/// Prefixes the ids and classes of elements copied from one drawing, and notes what they refer to.
class Renamer final {
public:
    explicit Renamer(std::string prefix) : _prefix(std::move(prefix)) {}

    void rename(pugi::xml_node root) {
        // Style sheets need their selectors prefixed as well, or they would no longer match the
        // renamed ids and classes.
        for (const pugi::xml_node element : elementsOf(root)) {
            renameAttributes(element);
            if (element.name() == std::string_view("style")) {
                element.text().set(renamedUrls(renamedSelectors(element.text().get())).c_str());
            }
        }
    }

    /// An id that is referred to but was not among the renamed elements, each once. Empty when there are no more.
    std::string takeMissing() {
        // Both sets hold ids without the prefix. Entering the id in _present as it is handed out
        // keeps it from being asked for twice, so definitions that refer to each other cannot loop
        // for ever.
        while (!_wanted.empty()) {
            std::string id = _wanted.extract(_wanted.begin()).value();
            if (!id.empty() && _present.insert(id).second) {
                return id;
            }
        }
        return {};
    }

private:
    void renameAttributes(pugi::xml_node element) {
        if (const std::string id = element.attribute("id").value(); !id.empty()) {
            _present.insert(id);
            setAttribute(element, "id", _prefix + id);
            // An element that was grafted before keeps the first id it had, not the prefixed one
            // from the earlier graft.
            if (!element.attribute(FORMER_ID)) {
                setAttribute(element, FORMER_ID, id);
            }
        }
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            // Only references within the drawing start with "#"; links to other files and embedded
            // data stay as they are.
            if (name.ends_with("href") && value.starts_with('#')) {
                _wanted.insert(value.substr(1));
                attribute.set_value(("#" + _prefix + value.substr(1)).c_str());
            } else if (name == "class") {
                attribute.set_value(renamedClasses(value).c_str());
            } else if (value.find("url(") != std::string::npos) {
                attribute.set_value(renamedUrls(value).c_str());
            }
        }
    }

    std::string renamedClasses(const std::string& classes) const {
        std::string result;
        for (const std::string& name : split(classes)) {
            result += _prefix + name + ' ';
        }
        return result;
    }

    // Handles references with or without quotes. With the prefix "p-", "url(#g)" has its hash at 4
    // and its end at 6, so "g" is noted and the text becomes "url(#p-g)".
    std::string renamedUrls(std::string text) {
        for (size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
            const size_t hash = text.find_first_not_of("'\" ", at + 4);
            if (hash != std::string::npos && text[hash] == '#') {
                _wanted.insert(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
                text.insert(hash + 1, _prefix);
            }
        }
        return text;
    }

    // Prefixes names only outside braces. Inside them a dot or hash belongs to a value, such as
    // 0.5 or #fff, and must stay.
    std::string renamedSelectors(std::string_view css) const {
        std::string result;
        int depth = 0;
        for (const char letter : css) {
            result += letter;
            depth += (letter == '{') - (letter == '}');
            if (depth == 0 && (letter == '.' || letter == '#')) {
                result += _prefix;
            }
        }
        return result;
    }

    std::string _prefix;
    std::set<std::string> _present;
    std::set<std::string> _wanted;
};

// Walks from the nearest ancestor outwards and adds only what the wrapper lacks, so the nearest
// value wins, as in SVG inheritance.
void inheritPaint(pugi::xml_node ancestor, pugi::xml_node wrapper) {
    for (; ancestor; ancestor = ancestor.parent()) {
        for (const pugi::xml_attribute attribute : ancestor.attributes()) {
            if (isInherited(attribute.name()) && !wrapper.attribute(attribute.name())) {
                wrapper.append_copy(attribute);
            }
        }
    }
}

} // namespace

void graft(pugi::xml_node element, pugi::xml_node group, const std::string& prefix) {
    // Put first, so that whatever the group already holds is painted over the graft.
    pugi::xml_node wrapper = group.prepend_child("g");
    // A whole drawing is grafted by its children, since its root element would bring its own
    // viewport; the root's paint goes to the wrapper instead.
    if (element.parent().type() == pugi::node_document) {
        inheritPaint(element, wrapper);
        for (const pugi::xml_node child : element.children()) {
            wrapper.append_copy(child);
        }
    } else {
        inheritPaint(element.parent(), wrapper);
        wrapper.append_copy(element);
    }
    // What the host's group says itself is meant for the graft, and outranks what that inherits.
    for (const pugi::xml_attribute attribute : group.attributes()) {
        if (attribute.name() != std::string_view("class")) {
            // An attribute on the wrapper would hide the same one on the group around it.
            wrapper.remove_attribute(attribute.name());
        }
    }

    pugi::xml_node definitions = wrapper.append_child("defs");
    // The path starts at the document's root, so it finds style sheets outside the element too.
    // They are copied before the renaming, which has to reach them.
    for (const pugi::xpath_node& style : element.select_nodes("//style")) {
        definitions.append_copy(style.node());
    }
    Renamer renamer(prefix);
    renamer.rename(wrapper);
    for (std::string id = renamer.takeMissing(); !id.empty(); id = renamer.takeMissing()) {
        const auto named = [&](pugi::xml_node node) { return node.attribute("id").value() == id; };
        // The search runs in the source, where ids are still unprefixed. An id that is not found
        // there is passed over.
        if (const pugi::xml_node definition = element.root().find_node(named)) {
            renamer.rename(definitions.append_copy(definition));
        }
    }
}

} // namespace brisvale::bake
