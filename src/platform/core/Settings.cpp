/*
 * Flattens an XML tree into a map from dotted names to text, and reads typed values back out of
 * it. `merge` gathers a whole document before it stores anything, so one that is refused changes
 * nothing. Values stay text until `flag` or `number` reads them, and a malformed one is reported
 * only then.
 */
#include "platform/core/Settings.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"

#include <algorithm>
#include <cmath>

namespace brisvale {
namespace {

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

} // namespace

void Settings::merge(const XmlDocument& document, std::string_view source) {
    struct Group {
        std::string prefix;
        pugi::xml_node node;
        int steps;
    };
    // Gathered apart from those of earlier documents, which this one replaces, to find a name that it gives twice.
    std::map<std::string, std::string, std::less<>> found;
    // A stack in place of recursion. For an element ads that holds appId, the root pushes the
    // group "ads." at step 2, and its child is stored as "ads.appId".
    std::vector<Group> groups{{"", document.root(), 1}};
    while (!groups.empty()) {
        const Group group = groups.back();
        groups.pop_back();
        for (const pugi::xml_node child : group.node.children()) {
            if (!isElement(child)) {
                continue;
            }
            const std::string name = group.prefix + child.name();
            if (group.steps > MAX_STEPS) {
                throw Error("{}: {} has more than {} steps, more than any setting", source,
                            shortened(name, NAME_IN_ERROR), MAX_STEPS);
            }
            // An element with child elements is a group, and text of its own is passed over. Two
            // groups of one name share a prefix, so only a repeated leaf counts as given twice.
            if (!child.find_child(isElement).empty()) {
                groups.push_back({name + ".", child, group.steps + 1});
            } else if (!found.try_emplace(name, textOf(child)).second) {
                throw Error("{}: {} is given twice", source, shortened(name, NAME_IN_ERROR));
            }
        }
    }
    for (auto& [name, value] : found) {
        set(name, std::move(value));
    }
}

void Settings::set(std::string_view name, std::string value) {
    _values.insert_or_assign(std::string(name), std::move(value));
}

std::vector<std::string> Settings::names() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _values) {
        names.push_back(name);
    }
    return names;
}

// Gives a reference into the map, so a later `set` of the same name changes the text behind it.
const std::string& Settings::text(std::string_view name) const {
    const auto entry = _values.find(name);
    if (entry == _values.end()) {
        throw Error("settings: {} is missing", name);
    }
    return entry->second;
}

bool Settings::flag(std::string_view name) const {
    const std::string& value = text(name);
    if (value != "true" && value != "false") {
        throw Error("settings: {} must be true or false", name);
    }
    return value == "true";
}

double Settings::number(std::string_view name) const {
    const double value = toNumber(text(name));
    // Refuses the infinities as well as not-a-number.
    if (!std::isfinite(value)) {
        throw Error("settings: {} must be a number", name);
    }
    return value;
}

} // namespace brisvale
