#pragma once

#include "standins/web/WebStandIns.h"
#include "support/TestPlatform.h"

#include <condition_variable>
#include <mutex>

namespace brisvale::test {

/// The ranking service and the partner's servers, which come, go and talk nonsense on request. They hold every answer
/// back until they are told to deliver, so that a seed, and not the machine's speed, decides in which frame it arrives.
class MoodyService final {
public:
    enum class Mood {
        Sound,
        /// Nothing that passes for HTTP comes back.
        Gone,
        /// Status 503.
        Overloaded,
        /// Somebody else's page, or half an answer.
        Babbling,
        /// Well-formed answers with absurd values.
        Lying
    };

    /// The partner knows this account.
    static constexpr const char* LOGIN = "ada";
    static constexpr const char* PASSWORD = "analytical";

    MoodyService();
    ~MoodyService();

    /// The part of a settings file that points a game here.
    std::string settings() const;

    /// `whim` decides what the nonsense is.
    void setMood(Mood mood, std::uint64_t whim);
    void setDelivering(bool delivering);

private:
    standins::Reply answer(const standins::Request& request);

    TestPlatform _platform;
    standins::WebStandIns _sound{_platform.settings, _platform.clock, {}};
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _delivering = false;
    Mood _mood = Mood::Sound;
    std::uint64_t _whim = 0;
    // Last, so that it stops before the rest goes.
    standins::HttpServer _server{[this](const standins::Request& request) { return answer(request); }};
};

} // namespace brisvale::test
