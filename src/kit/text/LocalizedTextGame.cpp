#include "kit/text/LocalizedTextGame.h"

#include "kit/text/LocalizedTextUI.h"

#include <pugixml.hpp>

namespace brisvale {

void LocalizedTextGame::load(pugi::xml_node root, Table& table) {
    // The announcement holds only for the texts that follow it in this file.
    bool encoded = false;
    for (const pugi::xml_node element : root.children()) {
        encoded = encoded || announcesEncoding(element);
        if (std::string_view(element.name()) == "text") {
            table[element.attribute("id").value()] = readEntry(element, encoded);
        }
    }
}

const std::vector<std::string>& LocalizedTextGame::exportLanguages() const {
    const LocalizedTextUI* portal = LocalizedTextUI::instOrNull();
    return portal != nullptr && portal->hasTable() ? portal->supportedLanguages() : supportedLanguages();
}

} // namespace brisvale
