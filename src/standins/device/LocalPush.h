#pragma once

#include "platform/device/PushService.h"

#include <map>

namespace brisvale {
class Scheduler;
}

namespace brisvale::standins {

/// The stand-in for the push service: it registers at once and writes tags to the log. No message ever arrives.
class LocalPush final : public PushService {
public:
    static constexpr int MISSING_ID = 1;

    explicit LocalPush(Scheduler& scheduler) : _scheduler(scheduler) {}

    void init(const std::string& appId, const std::string& senderNumber, bool sandbox, bool showAlerts) override;
    void setTag(const std::string& name, const std::string& value) override;

    const std::map<std::string, std::string>& tags() const { return _tags; }

private:
    Scheduler& _scheduler;
    std::map<std::string, std::string> _tags;
    Handle _registration;
};

} // namespace brisvale::standins
