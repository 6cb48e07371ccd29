/*
 * Keeps the portal's texts in their stored form and decodes them on each request, depending on a
 * flag that stays set once raised.
 */
#include "kit/text/LocalizedTextUI.h"

#include "platform/core/Log.h"

#include <pugixml.hpp>

namespace brisvale {

void LocalizedTextUI::report(const std::string& message) {
    log::debug("{}", message);
}

void LocalizedTextUI::load(pugi::xml_node root, Table& table) {
    _encoded = _encoded || !root.find_child(announcesEncoding).empty();
    table.clear();
    for (const pugi::xml_node element : root.children("text")) {
        table[element.attribute("id").value()] = readEntry(element, false);
    }
}

std::string LocalizedTextUI::forCode(const std::string& stored) const {
    return _encoded ? decoded(stored) : stored;
}

std::string LocalizedTextUI::forClip(const std::string& stored) const {
    // Line ends are evened out again, because decoding can bring new ones to light.
    return withPlainLineEnds(forCode(stored));
}

} // namespace brisvale
