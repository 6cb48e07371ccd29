#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

/// A parsed XML document. Copies share it; its nodes are valid as long as one copy lives.
class XmlDocument final {
public:
    /// For shipped files: throws an `Error` that names `source`, the line and the reason.
    static XmlDocument parse(std::string_view text, std::string_view source);
    /// For answers from outside: none when the text is not well-formed.
    static std::optional<XmlDocument> tryParse(std::string_view text);

    pugi::xml_node root() const { return _document->document_element(); }

private:
    XmlDocument() = default;
    pugi::xml_parse_result load(std::string_view text);

    std::shared_ptr<pugi::xml_document> _document = std::make_shared<pugi::xml_document>();
};

/// An element's own text and CDATA joined, without the white space around them.
std::string textOf(pugi::xml_node element);
/// Attributes as numbers, through the conversions of Numbers.h.
double numberAttribute(pugi::xml_node element, const char* name, double whenMissing = 0);
std::int32_t intAttribute(pugi::xml_node element, const char* name);
/// An element and its content as indented XML text.
std::string toXmlText(pugi::xml_node element);

} // namespace brisvale
