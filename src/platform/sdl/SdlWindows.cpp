#include "platform/sdl/SdlWindows.h"

#include "platform/core/Error.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded under the leak checker. Once it is unloaded, what it keeps for the life of the process
/// looks leaked, and by code that has no name to suppress.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The D-Bus library, through which SDL reaches the desktop, keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace brisvale {

std::shared_ptr<SDL_Window> createWindow(std::shared_ptr<SdlSubsystem> video, const char* title, int width, int height,
                                         Uint32 flags) {
    // Nothing is drawn with depth, and Mesa's software GL is quicker without the buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (window == nullptr) {
        throw Error("no window with OpenGL could be opened: {}", SDL_GetError());
    }
    return {window, [video = std::move(video)](SDL_Window* ended) { SDL_DestroyWindow(ended); }};
}

} // namespace brisvale
