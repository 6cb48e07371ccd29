/*
 * Builds the shown club name afresh on each call from localized text.
 */
#include "account/ClubNameEntry.h"

#include "kit/text/LocalizedTextGame.h"

namespace brisvale {

std::string ClubNameEntry::name() const {
    return LocalizedTextGame::inst().getText("TEXT_FANS_OF") + " " + _rawName;
}

} // namespace brisvale
