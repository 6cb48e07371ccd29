#include "platform/sdl/SystemLibraries.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace brisvale {

namespace {

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

void ignoreWayland(const char* /*format*/, std::va_list /*arguments*/) {}

int ignoreX11(void* /*display*/, void* /*error*/) {
    return 0;
}

/// By name, as the game links none of these libraries itself and SDL may have been built without them.
template <typename Handler>
void setHandler(const char* setter, Handler* handler) {
    if (void* function = dlsym(RTLD_DEFAULT, setter)) {
        reinterpret_cast<void (*)(Handler*)>(function)(handler);
    }
}

} // namespace

void quietenSystemLibraries() {
    setHandler("snd_lib_error_set_handler", ignoreAlsa);
    setHandler("wl_log_set_handler_client", ignoreWayland);
    setHandler("XSetErrorHandler", ignoreX11);
    setenv("LIBGL_DEBUG", "quiet", 0);
    setenv("EGL_LOG_LEVEL", "fatal", 0);
}

} // namespace brisvale
