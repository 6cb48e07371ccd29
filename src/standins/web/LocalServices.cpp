#include "standins/web/LocalServices.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "standins/web/WebStandIns.h"

#include <vector>

namespace brisvale::standins {

LocalServices::LocalServices(Settings& settings, const Clock& clock, const DataHome& home) {
    std::vector<std::string_view> local{"ranking.url", "partner.server", "partner.site"};
    std::erase_if(local, [&](std::string_view name) { return settings.text(name) != "local"; });
    if (local.empty()) {
        return;
    }
    try {
        _standIns = std::make_unique<WebStandIns>(settings, clock, home);
    } catch (const Error& error) {
        // The settings still say "local" here, because they are rewritten only after the start has
        // succeeded.
        log::error("The local services did not start: {}", error.what());
        return;
    }
    for (const std::string_view name : local) {
        settings.set(name, name == "ranking.url" ? _standIns->rankingUrl() : _standIns->partnerUrl());
    }
    log::debug("Local services on {}", _standIns->partnerUrl());
}

// Defined here because the unique_ptr needs the complete WebStandIns to delete it, and the header
// only declares that class.
LocalServices::~LocalServices() = default;

} // namespace brisvale::standins
