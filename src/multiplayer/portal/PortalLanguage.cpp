/*
 * Picks the language for both text tables and remembers the user's choice. At the start a stored
 * text wins over what the page or the device reports. A later choice is saved under the same store
 * and key, which is where the next start looks.
 */
#include "multiplayer/portal/PortalLanguage.h"

#include "kit/text/Localization.h"
#include "multiplayer/portal/HostingPage.h"
#include "multiplayer/portal/PortalContext.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Storage.h"

namespace brisvale::multiplayer {
namespace {

constexpr std::string_view STORE = "zb_lang";
constexpr std::string_view KEY = "lang";

std::string browserLanguage(const Platform& platform) {
    const HostingPage page(platform);
    const std::string text =
        page.available() ? page.text("zb_getBrowserLanguage").value_or("") : platform.device.facts().language;
    // The first code found in the text wins: "de-AT" gives "de", while "sv" or an empty text falls
    // through to "en".
    for (const char* language : {"de", "es", "fr", "it", "pl", "ru", "tr", "nl"}) {
        if (contains(text, language)) {
            return language;
        }
    }
    return "en";
}

void setLanguage(PortalContext& context, const std::string& language) {
    context.uiTexts.setLanguage(language);
    context.gameTexts.setLanguage(language);
}

} // namespace

void applyStartLanguage(PortalContext& context) {
    const Value& stored = context.platform.storage.store(STORE).get(KEY);
    setLanguage(context, stored.isText() ? stored.asText() : browserLanguage(context.platform));
}

void chooseLanguage(PortalContext& context, const std::string& language) {
    if (context.uiTexts.language() != language) {
        setLanguage(context, language);
    }
    // Saved even when the tables already have the language, so that a merely detected one becomes
    // a lasting choice.
    context.platform.storage.store(STORE).save(KEY, language);
}

} // namespace brisvale::multiplayer
