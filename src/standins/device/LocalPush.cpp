/*
 * Answers a registration with a fixed token from a scheduled callback, and keeps tags in a map,
 * where a new value replaces the old one of that name.
 */
#include "standins/device/LocalPush.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace brisvale::standins {

void LocalPush::init(const std::string& appId, const std::string& senderNumber, bool /*sandbox*/, bool /*showAlerts*/) {
    // Throws before anything is scheduled.
    if (appId.empty() || senderNumber.empty()) {
        throw PushError(MISSING_ID, "the app id or the sender number is empty");
    }
    _registration = _scheduler.after(0, [this] { tokenRegistered.emit("local-stand-in"); });
}

void LocalPush::setTag(const std::string& name, const std::string& value) {
    _tags[name] = value;
    log::info("Push (local stand-in): tag {} = {}", name, value);
}

} // namespace brisvale::standins
