#include "platform/sdl/SdlWindows.h"

#include "platform/core/Error.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded under the leak checker. Once it is unloaded, what it keeps for the life of the process
/// looks leaked, and by code that has no name to suppress.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The D-Bus library, through which SDL reaches the desktop, keeps a buffer until the process ends. SDL_image leaves
/// the 16 bytes of an empty drawing behind when it refuses an SVG that parses to nothing; the picture is refused with
/// an error all the same, and the stack has no frame of SDL_image's to name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:brisvale::rasterizeSvg\nleak:brisvale::SdlGraphics::drawSvg";
}

/// A program's last line is its own, also where a suppressed leak was found.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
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
