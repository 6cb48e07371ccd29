/*
 * Wraps pugixml: it loads files with errors that give a line, lists elements in order, and turns
 * elements and attribute values into text.
 */
#include "bake/Xml.h"

#include "bake/Error.h"

#include <algorithm>
#include <sstream>

namespace brisvale::bake {
namespace {

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    // Text and comments are passed over. A parent goes in ahead of its children, so the root comes
    // first, which findByPath in Studio.cpp relies on to skip it.
    if (node.type() != pugi::node_element) {
        return;
    }
    elements.push_back(node);
    for (const pugi::xml_node child : node.children()) {
        collectElements(child, elements);
    }
}

} // namespace

pugi::xml_document loadXml(const fs::path& file, std::string_view rootName) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n') + 1;
        throw Error(file, "line {}: {}", line, result.description());
    }
    if (!rootName.empty() && document.document_element().name() != rootName) {
        throw Error(file, "the root element is not <{}>", rootName);
    }
    return document;
}

std::string toText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        // An ampersand becomes &#38;, for instance. An apostrophe stays as it is, so the attribute
        // has to stand in double quotes.
        const bool special = letter == '&' || letter == '<' || letter == '"';
        result += special ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return result;
}

} // namespace brisvale::bake
