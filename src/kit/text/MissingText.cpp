/*
 * Holds one missing id with its proposed text, logs it on creation and writes it out as a table
 * entry.
 */
#include "kit/text/MissingText.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <pugixml.hpp>

namespace brisvale {

MissingText::MissingText(std::string id, std::string text) : _id(std::move(id)), _text(std::move(text)) {
    log::debug("new missing text: {}: {}", _id, _text);
}

pugi::xml_node MissingText::getXML(pugi::xml_node parent, const std::vector<std::string>& languages) const {
    pugi::xml_node entry = parent.append_child("text");
    entry.append_attribute("id") = _id.c_str();
    for (const std::string& language : languages) {
        const std::string code = toLower(language);
        pugi::xml_node element = entry.append_child(code.c_str());
        // Only English receives the text, so the other languages get empty elements to fill in. A
        // list without "en" or "EN" exports no text.
        if (code == "en") {
            element.append_child(pugi::node_cdata).set_value(_text.c_str());
        }
    }
    return entry;
}

} // namespace brisvale
