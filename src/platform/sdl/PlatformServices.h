/*
 * Builds the services that both platforms share, whatever their clock. Members are made in the
 * order of declaration, not that of the constructor's list, so the clock must stay ahead of the
 * scheduler, and the scheduler ahead of the files and the HTTP client that use it.
 */
#pragma once

#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SettingsFiles.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/sdl/PlatformOptions.h"
#include "platform/storage/Storage.h"

namespace brisvale {

/// The parts of a platform that are the same with and without a window.
template <typename ClockType>
class PlatformServices {
public:
    ClockType clock;
    Scheduler scheduler;
    SeededRandom random;
    Files files{scheduler, Files::shippedFolder()};
    Settings settings;
    Storage storage;
    CurlHttpClient http{scheduler};

protected:
    PlatformServices(const PlatformOptions& options, Scheduler::Background background, std::uint64_t seed)
        : scheduler(clock, background),
          random(seed),
          settings(readSettings(options.settingsFile)),
          storage(options.dataHome) {}
    // Protected and not virtual, so a platform cannot be deleted through a pointer to this base.
    ~PlatformServices() = default;
};

} // namespace brisvale
