/*
 * Sends each line either to standard error or to the living `Capture`. `enabled` is the cheap test
 * made before a debug line is formatted, and `write` picks the target under `captureMutex`, which
 * `Capture` also takes to attach, detach and read its text.
 */
#include "platform/core/Log.h"

#include "platform/core/LogCapture.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace brisvale::log {
namespace {

std::mutex captureMutex;
// Atomic because `enabled` reads it without taking `captureMutex`.
std::atomic<Capture*> captured = nullptr;

spdlog::logger makeLogger() {
    spdlog::logger logger("brisvale", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e %l: %v");
    logger.set_level(spdlog::level::debug);
    return logger;
}

bool debugRequested() {
    const char* level = std::getenv("BRISVALE_LOG");
    return level != nullptr && std::string_view(level) == "debug";
}

} // namespace

bool enabled(Level level) {
    // Read once, on the first call, so a later change of the environment has no effect.
    static const bool withDebug = debugRequested();
    return level != Level::Debug || withDebug || captured != nullptr;
}

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(captureMutex);
    if (Capture* capture = captured) {
        capture->_text.append(line).push_back('\n');
        if (level == Level::Error) {
            capture->_errors.append(line).push_back('\n');
        }
        return;
    }
    // In the order of `Level`, whose values index it.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = makeLogger();
    logger.log(LEVELS.at(static_cast<std::size_t>(level)), line);
}

Capture::Capture() {
    const std::scoped_lock lock(captureMutex);
    captured = this;
}

Capture::~Capture() {
    // Waits for a `write` in progress, which may still be appending to this object's text.
    const std::scoped_lock lock(captureMutex);
    captured = nullptr;
}

std::string Capture::text() const {
    const std::scoped_lock lock(captureMutex);
    return _text;
}

std::string Capture::errors() const {
    const std::scoped_lock lock(captureMutex);
    return _errors;
}

} // namespace brisvale::log
