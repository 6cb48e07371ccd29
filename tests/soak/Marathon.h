#pragma once

#include <iosfwd>

namespace brisvale::test {

/// Plays that many runs, four at least, in one game, with a tour of the menus after every other one, and prints what is
/// alive after each tour. Throws an `Error` if heap memory, nodes, listeners or timers pile up.
void playMarathon(int runs, std::ostream& table);

} // namespace brisvale::test
