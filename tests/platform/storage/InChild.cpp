/*
 * Runs part of a test in a forked child and carries its answer back as text through a pipe, and
 * passes a folder between root and the plain user. A test calls handToPlainUser before the child
 * starts, becomePlainUser within its work and takeBackFromPlainUser afterwards, so that only the
 * child gives up root. Without root, these three change nothing.
 */
#include "platform/storage/InChild.h"

#include "platform/core/Error.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>

namespace brisvale::test {
namespace {

namespace fs = std::filesystem;

// Reads until every copy of the write end is closed, or until a read fails.
std::string readAll(int file) {
    std::string content;
    std::array<char, 512> buffer{};
    for (ssize_t size = 0; (size = read(file, buffer.data(), buffer.size())) > 0;) {
        content.append(buffer.data(), static_cast<std::size_t>(size));
    }
    return content;
}

/// Makes the folder and all in it that user's.
void handTo(const std::string& folder, uid_t user, gid_t group) {
    // Changes a link itself and not its target, which may lie outside the folder. The folder needs
    // this call of its own, as the iterator lists only what is in it.
    std::ignore = lchown(folder.c_str(), user, group);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::ignore = lchown(entry.path().c_str(), user, group);
    }
}

} // namespace

std::string inChild(const std::function<std::string()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw Error("cannot make a pipe: {}", std::strerror(errno));
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string answer;
        try {
            answer = work();
        } catch (const std::exception& error) {
            // Turned into an answer, since an exception that left the child's branch would unwind
            // into a second copy of the test.
            answer = fmt::format("failed: {}", error.what());
        }
        std::ignore = write(ends[1], answer.data(), answer.size());
        // Leaves without static destructors and without flushing output buffers copied from the
        // parent.
        _exit(0);
    }
    // While this process held the write end, readAll would never see the end. Reading comes before
    // waiting, because a child with an answer larger than the pipe can only finish once it is
    // read.
    close(ends[1]);
    std::string answer = readAll(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return fmt::format("ended by signal {}", WTERMSIG(status));
    }
    return answer;
}

void handToPlainUser(const std::string& folder) {
    if (geteuid() != 0) {
        return;
    }
    handTo(folder, PLAIN_USER, PLAIN_USER);
    // Lets others pass through to the folder without listing what lies beside it.
    fs::permissions(fs::path(folder).parent_path(), fs::perms::others_exec, fs::perm_options::add);
}

void takeBackFromPlainUser(const std::string& folder) {
    if (geteuid() == 0) {
        handTo(folder, geteuid(), getegid());
    }
}

void becomePlainUser() {
    // The user goes last: after setuid the process may no longer change its groups.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(PLAIN_USER) != 0 || setuid(PLAIN_USER) != 0)) {
        throw Error("cannot become a plain user: {}", std::strerror(errno));
    }
}

} // namespace brisvale::test
