#pragma once

#include <string>

namespace brisvale {

/// The analytics SDK on the device. Its failures are its own concern.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setApiKey(const std::string& key) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace brisvale
