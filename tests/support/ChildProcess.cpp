#include "support/ChildProcess.h"

#include "platform/core/Error.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace brisvale::test {
namespace {

constexpr int HANG_MS = 300'000;

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw Error("cannot make a pipe: {}", std::strerror(errno));
    }
    return ends;
}

} // namespace

ChildProcess::ChildProcess(const Launch& launch) {
    // A program that has ended shall fail the test, not end it.
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> words{"env"};
    words.insert(words.end(), launch.environment.begin(), launch.environment.end());
    words.insert(words.end(), launch.command.begin(), launch.command.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const auto [childInput, input] = makePipe();
    const auto [output, childOutput] = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childOutput, STDOUT_FILENO);
    if (launch.withErrors) {
        posix_spawn_file_actions_adddup2(&actions, childOutput, STDERR_FILENO);
    }
    if (launch.handedOver) {
        posix_spawn_file_actions_adddup2(&actions, *launch.handedOver, STDERR_FILENO + 1);
    }
    const int failure = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(childInput);
    close(childOutput);
    if (failure != 0) {
        close(input);
        close(output);
        throw Error("cannot start {}: {}", launch.command.front(), std::strerror(failure));
    }
    _input = input;
    _output = output;
}

ChildProcess::~ChildProcess() {
    if (!_status) {
        terminate();
        close(_input);
        close(_output);
        waitpid(_pid, nullptr, 0);
    }
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (write(_input, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw Error("the program did not take \"{}\"", line);
    }
}

std::optional<std::string> ChildProcess::readLine() {
    while (_unread.find('\n') == std::string::npos) {
        pollfd waiting{.fd = _output, .events = POLLIN};
        if (poll(&waiting, 1, HANG_MS) == 0) {
            kill(_pid, SIGKILL);
            throw Error("the program hangs");
        }
        std::array<char, 4096> bytes{};
        const ssize_t count = read(_output, bytes.data(), bytes.size());
        if (count <= 0) {
            return std::nullopt;
        }
        _unread.append(bytes.data(), static_cast<std::size_t>(count));
    }
    std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

int ChildProcess::finish() {
    if (!_status) {
        close(std::exchange(_input, -1));
        while (readLine()) {
        }
        close(_output);
        int status = 0;
        waitpid(_pid, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

void ChildProcess::terminate() const {
    kill(_pid, SIGTERM);
    // A stalled program could not answer.
    kill(_pid, SIGCONT);
}

void ChildProcess::stallDuring(const std::function<void()>& meanwhile) const {
    kill(_pid, SIGSTOP);
    meanwhile();
    kill(_pid, SIGCONT);
}

} // namespace brisvale::test
