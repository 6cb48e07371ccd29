/*
 * Keeps the last sixty commands in a ring of ready-made lines, and writes them to standard error
 * under a heading when a signal arrives or a caller asks. `open` formats the heading before it
 * installs the handlers, `note` fills the ring as play goes on, and `print` only writes what is
 * already there.
 */
#include "soak/Journal.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// A finding ends in SIGABRT, like any other crash.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace brisvale::test::journal {
namespace {

/// Ready to be written, as a signal handler may not allocate.
using Line = std::array<char, 160>;

Line heading;
std::array<Line, 60> lastCommands;
std::size_t commandCount = 0;

void fill(Line& line, const std::string& text) {
    line = {};
    // `copy` returns how much it copied, 158 characters at most, so the newline always fits and
    // the last byte stays zero for `strlen`.
    line[text.copy(line.data(), line.size() - 2)] = '\n';
}

void put(const Line& line) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), std::strlen(line.data()));
}

void printAndDie(int signal) {
    print();
    // With the default action restored first, the signal raised again ends the process instead of
    // coming back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void open(const std::string& title) {
    fill(heading, fmt::format("FAILED: {}, whose last commands were:", title));
    std::signal(SIGABRT, printAndDie);
    std::signal(SIGTERM, printAndDie);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, printAndDie);
    std::signal(SIGFPE, printAndDie);
#endif
}

void note(const std::string& command) {
    // A long wait must not push out what led to it.
    static std::string last;
    static int times = 0;
    if (std::exchange(last, command) != command) {
        ++commandCount;
        times = 0;
    }
    fill(lastCommands[(commandCount - 1) % lastCommands.size()],
         ++times == 1 ? "  " + command : fmt::format("  {} ({} times)", command, times));
}

void print() {
    put(heading);
    // Oldest first: after 61 commands, slot 1 is written first and slot 0, which holds the 61st,
    // last. Unused slots are empty and write nothing.
    for (std::size_t age = 0; age < lastCommands.size(); ++age) {
        put(lastCommands[(commandCount + age) % lastCommands.size()]);
    }
}

} // namespace brisvale::test::journal
