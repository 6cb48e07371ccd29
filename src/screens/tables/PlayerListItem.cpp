/*
 * Builds a player's row once from its ranking entry: the ground, the highlight if the row is the
 * player's own, then the texts. The whole name is kept beside the shortened one on show, because
 * isOwn() compares by it.
 */
#include "screens/tables/PlayerListItem.h"

#include "account/WebServiceManager.h"
#include "platform/core/Formats.h"
#include "platform/core/Strings.h"
#include "screens/MenuStyle.h"
#include "screens/tables/TableParts.h"

namespace brisvale {

PlayerListItem::PlayerListItem(const PlayerFameRankingEntry& entry) : _rank(entry.rank), _playerName(entry.name) {
    using table::ROW_HEIGHT;
    table::addRowGround(*this, WIDTH);
    // Needs _playerName, which the initializer list has set by now. The highlight is decided here
    // once, while later calls of isOwn() ask the service anew.
    if (isOwn()) {
        table::addRowMarker(*this, WIDTH);
    }
    const TextFormat number = menu::plain(40, menu::INK, Align::Right);
    menu::addText(*this, {14, 0, 116, ROW_HEIGHT}, std::to_string(_rank), menu::plain(40, menu::RED));
    menu::addText(*this, {140, 0, 320, ROW_HEIGHT}, shortName(_playerName), menu::bold(36, menu::INK));
    menu::addText(*this, {470, 0, 165, ROW_HEIGHT}, groupedNumber(entry.fame), number);
    menu::addText(*this, {670, 0, 175, ROW_HEIGHT}, groupedNumber(entry.bestFame), number);
}

std::string PlayerListItem::shortName(const std::string& name) {
    const std::vector<std::string> pieces = split(name, " ");
    // A name in one piece stays whole. Pieces after the second are dropped.
    return pieces.size() > 1 ? pieces[0] + " " + firstCharacters(pieces[1], 1) + "." : name;
}

bool PlayerListItem::isOwn() const {
    return WebServiceManager::inst().playerInfo().isNamed(_playerName);
}

} // namespace brisvale
