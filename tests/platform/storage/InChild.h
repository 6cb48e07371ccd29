#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace brisvale::test {

/// The user "nobody" of the system.
constexpr uid_t PLAIN_USER = 65534;

/// Runs `work` in a child process, where a limit or another user leaves the test itself as it was, and returns what
/// the work answered, or how the child ended without an answer.
std::string inChild(const std::function<std::string()>& work);

/// Lets a plain user, whom a child becomes with `becomePlainUser`, own the folder and all in it, and reach it through
/// the folder that holds it. Root can read and write any file, so a file that may not be read or written only shows as
/// such to somebody else.
void handToPlainUser(const std::string& folder);
/// Gives this process the folder and all in it back, so that it takes them for its own again.
void takeBackFromPlainUser(const std::string& folder);
/// Throws where the process, being root, cannot give that up.
void becomePlainUser();

} // namespace brisvale::test
