#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace brisvale::drive {

class Driver;

/// Carries out one command (see docs/drive.md) and returns its answer: a line of JSON with the state after it, or with
/// the reason why it failed.
std::string execute(Driver& driver, std::string_view line);

/// Answers one command a line, until the input ends or the game exits.
void serve(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace brisvale::drive
