#pragma once

#include <string>

namespace brisvale {

/// What a command line can say about the platform.
struct PlatformOptions {
    std::string title = "Brisvale";
    /// The window's first size, which is the device's screen. Full screen takes the desktop's instead, cut to
    /// a shape that the game is made for.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Empty is the system's in a window, and English without one.
    std::string language;
    /// Empty keeps the stores in memory.
    std::string dataHome;
    /// Replaces those of the shipped settings that it names.
    std::string settingsFile;
};

} // namespace brisvale
