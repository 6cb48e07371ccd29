#include "platform/core/Xml.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <sstream>

namespace brisvale {

pugi::xml_parse_result XmlDocument::load(std::string_view text) {
    return _document->load_buffer(text.data(), text.size());
}

XmlDocument XmlDocument::parse(std::string_view text, std::string_view source) {
    XmlDocument document;
    if (const pugi::xml_parse_result result = document.load(text); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Error("{}: line {}: {}", source, line, result.description());
    }
    return document;
}

std::optional<XmlDocument> XmlDocument::tryParse(std::string_view text) {
    XmlDocument document;
    if (!document.load(text)) {
        return std::nullopt;
    }
    return document;
}

std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return std::string(trim(text));
}

double numberAttribute(pugi::xml_node element, const char* name, double whenMissing) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute.empty() ? whenMissing : toNumber(attribute.value());
}

std::int32_t intAttribute(pugi::xml_node element, const char* name) {
    return toInt(numberAttribute(element, name));
}

std::string toXmlText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "  ");
    return text.str();
}

} // namespace brisvale
