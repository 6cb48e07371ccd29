#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brisvale::test {

/// Another program, with pipes to its input and output. It is ended, if it still runs, when the object goes.
class ChildProcess final {
public:
    struct Launch {
        /// The program, which is looked for on the path, and its arguments.
        std::vector<std::string> command;
        /// "NAME=value", over the test's own environment.
        std::vector<std::string> environment;
        /// Has standard error come through `readLine` as well.
        bool withErrors = false;
        /// An open file or socket that the program gets as its descriptor 3.
        std::optional<int> handedOver;
    };

    /// Throws an `Error` when the program cannot be started.
    explicit ChildProcess(const Launch& launch);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line) const;
    /// None at the end of the output. Throws an `Error` when the program stays silent for so long that it must hang.
    std::optional<std::string> readLine();
    /// Ends the input and waits. Returns the exit status, or 128 plus the signal that ended the program.
    int finish();
    /// Asks the program to end, as closing its window would.
    void terminate() const;
    /// Holds the program still while `meanwhile` runs, as a very slow machine might.
    void stallDuring(const std::function<void()>& meanwhile) const;
    /// For limits that the test sets on the program while it runs.
    pid_t pid() const { return _pid; }

private:
    pid_t _pid = 0;
    int _input = -1;
    int _output = -1;
    std::string _unread;
    std::optional<int> _status;
};

} // namespace brisvale::test
