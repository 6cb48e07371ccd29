#pragma once

#include "platform/sdl/PlatformOptions.h"

namespace brisvale {

/// What the command line says about a game.
struct GameOptions {
    PlatformOptions platform;
    /// The ranking service to use instead of the local stand-in; empty leaves it to the settings.
    std::string rankingUrl;
};

} // namespace brisvale
