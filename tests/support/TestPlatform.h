#pragma once

#include "platform/Platform.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/device/VirtualDevice.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/storage/Storage.h"

namespace brisvale::test {

struct TestOptions {
    DeviceFacts device;
    std::uint64_t seed = 1;
    /// Empty keeps the stores in memory.
    std::string dataHome;
};

/// A whole platform on a virtual clock, with the shipped files and settings, real HTTP, and no window or loudspeaker.
class TestPlatform {
public:
    explicit TestPlatform(const TestOptions& options = {});
    virtual ~TestPlatform() = default;

    /// Runs one frame that comes `ms` after the last.
    virtual void frame(double ms);
    void frames(int count);
    /// Runs frames of a sixtieth of a second until that much time has passed.
    void pass(double ms);
    /// Runs frames until `done`, for at most that much virtual time. False if it never came true.
    bool runUntil(const std::function<bool()>& done, double maxMs = 60'000);
    /// Delivers files and network answers, with the clock standing still, until no request is pending.
    void settle();

    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom random;
    Files files{scheduler, Files::shippedFolder()};
    Settings settings;
    Storage storage;
    CurlHttpClient http{scheduler};
    SilentAudio audio{scheduler, files};
    VirtualDevice device;
    Platform platform{{scheduler, random, files, settings, storage, http, audio, device}};
};

} // namespace brisvale::test
