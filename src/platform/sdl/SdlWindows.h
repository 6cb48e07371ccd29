#pragma once

#include "platform/sdl/Sdl.h"

namespace brisvale {

/// A window that can take GL, and that keeps the video subsystem running for as long as it lives.
std::shared_ptr<SDL_Window> createWindow(std::shared_ptr<SdlSubsystem> video, const char* title, int width, int height,
                                         Uint32 flags);

} // namespace brisvale
