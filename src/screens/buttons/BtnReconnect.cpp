/*
 * A click has the account service reload its tables, then runs the inherited handling.
 */
#include "screens/buttons/BtnReconnect.h"

#include "account/WebServiceManager.h"

namespace brisvale {

void BtnReconnect::onClick() {
    WebServiceManager::inst().reloadTables();
    BtnBaseClickSound::onClick();
}

} // namespace brisvale
