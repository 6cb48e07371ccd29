#pragma once

#include "bake/Files.h"

#include <pugixml.hpp>

#include <vector>

namespace brisvale::bake {

/// Reads a document whose root element has the given name; any name will do if that is empty.
pugi::xml_document loadXml(const fs::path& file, std::string_view rootName);

/// An element's text, with no white space added.
std::string toText(pugi::xml_node element);

/// An element and all the elements below it, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Text as it may stand in a quoted attribute.
std::string escaped(std::string_view text);

} // namespace brisvale::bake
