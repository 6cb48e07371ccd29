#pragma once

#include "platform/Platform.h"

#include <string>

namespace brisvale {

/// Supports the request to rate the game in its store. It counts launches and important events since the version that
/// was rated; all its state lives in stores.
class ApplicationRaterManager final : public Current<ApplicationRaterManager> {
public:
    ApplicationRaterManager(Platform& platform, std::string appVersion);

    /// Counts a launch.
    void init();

    int launches() const;
    void setLaunches(int count);
    int events() const;
    void setEvents(int count);
    void triggerImportantEvent();

    /// This edition always asks, whatever the counters say, so there is nothing to put off.
    bool conditionsMet() const { return true; }
    void remindLater() {}

    /// Opens the store's review page and records this version as rated.
    void triggerRating();

private:
    Platform& _platform;
    std::string _appVersion;
    std::string _reviewUrl;
};

} // namespace brisvale
