#include "platform/sdl/Sdl.h"

#include "platform/core/Error.h"

namespace brisvale {

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view what, const char* driverHint, const char* driver)
    : _flag(flag) {
    if (driver != nullptr) {
        SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(flag) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(driverHint);
    }
    if (!started) {
        throw Error("{}: {}", what, SDL_GetError());
    }
}

SDL_RWops* streamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SurfacePtr surfaceOver(Bitmap& bitmap) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                         bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace brisvale
