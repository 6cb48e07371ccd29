#pragma once

#include "platform/core/Current.h"

namespace brisvale {

class AudioOutput;
class Device;
class Files;
class HttpClient;
class PageBridge;
class Random;
class Scheduler;
class Settings;
class Storage;

/// Time, chance and the outside world, as handed to the game. Whoever builds it owns the parts: the program plugs in
/// the real ones, a test virtual ones.
struct PlatformParts {
    Scheduler& scheduler;
    Random& random;
    Files& files;
    const Settings& settings;
    Storage& storage;
    HttpClient& http;
    AudioOutput& audio;
    Device& device;
    /// The hosting web page; null wherever the game does not run inside one.
    PageBridge* page = nullptr;
};

/// The parts in use. Services take it in their constructor; display objects, which layouts build without arguments,
/// reach it through `Platform::inst()`.
class Platform final : public PlatformParts, public Current<Platform> {
public:
    explicit Platform(const PlatformParts& parts) : PlatformParts(parts) {}
};

} // namespace brisvale
