/*
 * Takes the data folder from XDG_DATA_HOME, else from HOME, and returns an empty string when
 * neither has a value; a variable set to nothing counts as unset.
 */
#include "platform/sdl/PlatformOptions.h"

#include <cstdlib>

namespace brisvale {

std::string PlatformOptions::defaultDataHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::string(data) + "/brisvale";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) + "/.local/share/brisvale" : std::string();
}

} // namespace brisvale
