#pragma once

#include "platform/core/Log.h"
#include "platform/device/Analytics.h"

namespace brisvale::standins {

/// Stands in for the analytics service with lines in the log. Nothing leaves the machine.
class LoggedAnalytics final : public Analytics {
public:
    void setApiKey(const std::string& /*key*/) override {}
    void startSession() override { log::info("local analytics: session started"); }
    void stopSession() override { log::info("local analytics: session ended"); }
    void setAppVersion(const std::string& version) override { log::info("local analytics: version {}", version); }
    void logEvent(const std::string& name) override { log::info("local analytics: event {}", name); }
};

} // namespace brisvale::standins
