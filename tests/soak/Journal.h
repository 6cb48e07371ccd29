#pragma once

#include <string>

/// What was done last, for the report of a failure. It belongs to the process, since it must outlast everything else:
/// a leak shows only after `main` has returned.
namespace brisvale::test::journal {

/// From now on a crash, a sanitizer's finding or a request to terminate prints the title and the last commands.
void open(const std::string& title);
void note(const std::string& command);
/// To standard error.
void print();

} // namespace brisvale::test::journal
