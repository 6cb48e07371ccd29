#include "platform/core/Xml.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <sstream>

namespace brisvale {

pugi::xml_parse_result XmlDocument::load(std::string_view text) {
    return _parsed->document.load_buffer(text.data(), text.size());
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

bool isSurelyUtf8(std::string_view text) {
    return text.size() >= 4 && text[0] == '<' && text[1] != '\0' && text[1] != '?';
}

std::optional<XmlDocument> XmlDocument::tryParseInPlace(std::string text) {
    XmlDocument document;
    pugi::xml_document& parsed = document._parsed->document;
    if (!isSurelyUtf8(text)) {
        // The parser may convert it, or guess its encoding otherwise than from the text alone.
        return parsed.load_buffer(text.data(), text.size(), IN_PLACE) ? std::optional(document) : std::nullopt;
    }
    std::string& buffer = document._parsed->text = std::move(text);
    // A copy ends in a zero too, and the parser reads the last character of its buffer apart from the rest.
    buffer.push_back('\0');
    if (!parsed.load_buffer_inplace(buffer.data(), buffer.size(), IN_PLACE, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    return document;
}

std::string textOf(pugi::xml_node element) {
    // An element of a document parsed in place keeps its first text itself.
    std::string text = element.type() == pugi::node_element ? element.value() : "";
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
