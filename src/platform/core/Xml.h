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
    /// The same for long answers, with less memory: the document is built in the text itself rather than in a copy,
    /// and an element's first text is kept in the element rather than in a node of its own, as `textOf` reads it.
    static std::optional<XmlDocument> tryParseInPlace(std::string text);
    /// How `tryParseInPlace` parses.
    static constexpr unsigned IN_PLACE = pugi::parse_default | pugi::parse_embed_pcdata;

    pugi::xml_node root() const { return _parsed->document.document_element(); }

private:
    /// The nodes of a document parsed in place point into its text.
    struct Parsed {
        std::string text;
        pugi::xml_document document;
    };

    XmlDocument() = default;
    pugi::xml_parse_result load(std::string_view text);

    std::shared_ptr<Parsed> _parsed = std::make_shared<Parsed>();
};

/// A text that the parser reads as UTF-8 as it is, which starts with a tag: for one that does not, it may guess
/// another encoding, or convert it.
bool isSurelyUtf8(std::string_view text);
/// An element's own text and CDATA joined, without the white space around them.
std::string textOf(pugi::xml_node element);
/// Attributes as numbers, through the conversions of Numbers.h.
double numberAttribute(pugi::xml_node element, const char* name, double whenMissing = 0);
std::int32_t intAttribute(pugi::xml_node element, const char* name);
/// An element and its content as indented XML text.
std::string toXmlText(pugi::xml_node element);

} // namespace brisvale
