#pragma once

#include <pugixml.hpp>

#include <string>

namespace brisvale::bake {

/// The attribute in which a grafted element keeps the id that it was drawn with.
inline constexpr const char* FORMER_ID = "data-former-id";

/// Copies an element of one drawing into a group of another, so that it looks as it did: with the paint that it
/// inherits, the style sheets, and the gradients, clip paths and shapes that it refers to. Ids and classes get the
/// prefix, so that they cannot clash with the host's.
void graft(pugi::xml_node element, pugi::xml_node group, const std::string& prefix);

} // namespace brisvale::bake
