/*
 * Picks one of nine language codes from what the page or the device reports.
 */
#include "app/Language.h"

#include "platform/Platform.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/PageBridge.h"

namespace brisvale {

std::string chooseLanguage(const Platform& platform) {
    const std::string wanted = platform.page != nullptr
                                   ? platform.page->callForText("zb_getBrowserLanguage").value_or("")
                                   : platform.device.facts().language;
    // A code may stand anywhere in the text and the first in this order wins: "de-AT" gives "de",
    // while "pt-BR" contains none and falls to "en".
    for (const char* code : {"de", "es", "fr", "it", "pl", "ru", "tr", "nl"}) {
        if (contains(wanted, code)) {
            return code;
        }
    }
    return "en";
}

} // namespace brisvale
