#pragma once

#include "standins/web/http/Reply.h"

#include <pugixml.hpp>

#include <cstdint>

namespace brisvale::standins {

/// An XML answer in the making.
class XmlReply final {
public:
    explicit XmlReply(const char* rootName) { _document.append_child(rootName); }

    pugi::xml_node root() const { return _document.document_element(); }
    Reply finish() const;

private:
    pugi::xml_document _document;
};

void addElement(pugi::xml_node parent, const char* name, const std::string& text);
void addElement(pugi::xml_node parent, const char* name, std::int32_t number);

} // namespace brisvale::standins
