#pragma once

#include "app/GameOptions.h"

#include <CLI/App.hpp>

#include <functional>

namespace brisvale {

/// The command line of a program that runs the game, and how such a program ends.
class CommandLine final {
public:
    static constexpr int EXIT_BAD_USAGE = 2;

    CommandLine(std::string program, std::string description);

    /// For the program's own options.
    CLI::App& parser() { return _parser; }

    /// Reads the arguments and runs `program` with the game's options. A bad argument, or an exception that `program`
    /// lets through, becomes one line on standard error. Returns the exit status.
    int run(int argc, const char* const* argv, const std::function<void(const GameOptions&)>& program);

private:
    void setSize(const std::string& size);

    CLI::App _parser;
    GameOptions _options;
};

} // namespace brisvale
