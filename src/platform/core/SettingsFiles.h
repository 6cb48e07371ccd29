#pragma once

#include "platform/core/Settings.h"

namespace brisvale {

/// The shipped settings, with those of the user's file over them unless its path is empty. The user's file is checked
/// as the command line is: its root is <settings>, it names only settings that the shipped file has and each once, and
/// its ranking address is "local", empty or a web address. Anything else throws an `Error` that names the file and what
/// is wrong.
Settings readSettings(const std::string& userFile);

/// Whether the address begins with http:// or https://, the only kinds that the game sends requests to, and a host,
/// with no space in it.
bool isWebAddress(std::string_view address);
/// What `isWebAddress` takes, as a line of an error says it.
constexpr std::string_view WEB_ADDRESS = "begin with http:// or https:// and name a host, with no spaces";

} // namespace brisvale
