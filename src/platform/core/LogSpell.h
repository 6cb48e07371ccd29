#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace brisvale {

/// Logs the first of a spell of like warnings, and how many there were once it ends, so that a flood of them does not
/// flood the log. A spell ends when its owner says so, or once none has come for its quiet time. Any thread may use it.
class LogSpell final {
public:
    /// `began` has a place for what is said of the first of a spell, `ended` one for the count.
    LogSpell(std::string began, std::string ended, double quietMs = 0);
    /// Ends what goes on, so that its count is not lost.
    ~LogSpell();
    LogSpell(const LogSpell&) = delete;
    LogSpell& operator=(const LogSpell&) = delete;

    /// `nowMs` counts the quiet time, on any clock that the owner keeps to.
    void goesOn(double nowMs = 0, std::string_view first = {});
    void ends();
    void endsIfQuiet(double nowMs);

private:
    void endLocked();

    std::mutex _mutex;
    std::string _began;
    std::string _ended;
    double _quietMs;
    double _lastMs = 0;
    std::size_t _count = 0;
};

} // namespace brisvale
