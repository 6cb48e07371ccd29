#include "platform/core/Settings.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"

#include <algorithm>
#include <cmath>

namespace brisvale {
namespace {

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

} // namespace

void Settings::merge(const XmlDocument& document) {
    std::vector<std::pair<std::string, pugi::xml_node>> groups{{"", document.root()}};
    while (!groups.empty()) {
        const auto [prefix, group] = groups.back();
        groups.pop_back();
        for (const pugi::xml_node child : group.children()) {
            if (!child.find_child(isElement).empty()) {
                groups.emplace_back(prefix + child.name() + ".", child);
            } else if (isElement(child)) {
                set(prefix + child.name(), textOf(child));
            }
        }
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
    if (!std::isfinite(value)) {
        throw Error("settings: {} must be a number", name);
    }
    return value;
}

} // namespace brisvale
