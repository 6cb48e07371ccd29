/*
 * Reads the shipped XML into a map of settings and a flat list of shop items, each a typed object.
 */
#include "platform/gameserver/GameData.h"

#include "platform/core/Files.h"
#include "platform/core/Xml.h"

namespace brisvale::gameserver {

GameData GameData::shipped(const Files& files) {
    const XmlDocument document = files.readXml("multiplayer/game-data.xml");
    GameData data;
    for (const pugi::xml_node setting : document.root().child("settings").children()) {
        // A name that occurs twice keeps its last value.
        data.settings[setting.name()] = textOf(setting);
    }
    // The shelf's type, handler and amounts are repeated in each of its items, so a shelf of 3
    // items gives 3 entries that differ only in id, name and prices.
    for (const pugi::xml_node shelf : document.root().children("shopItems")) {
        for (const pugi::xml_node item : shelf.children("item")) {
            data.shopItems.push_back({
                {"itemId", intAttribute(item, "id")},
                {"itemName", item.attribute("name").value()},
                {"itemType", shelf.attribute("type").value()},
                {"handler", shelf.attribute("handler").value()},
                {"priceSoft", intAttribute(item, "soft")},
                {"priceHard", intAttribute(item, "hard")},
                {"amount", intAttribute(shelf, "amount")},
                {"maxAmount", intAttribute(shelf, "maxAmount")},
            });
        }
    }
    return data;
}

} // namespace brisvale::gameserver
