/*
 * Logs out and leaves out the base's click step.
 */
#include "screens/buttons/BtnLogout.h"

#include "account/WebServiceManager.h"

namespace brisvale {

void BtnLogout::onClick() {
    WebServiceManager::inst().logout();
}

} // namespace brisvale
