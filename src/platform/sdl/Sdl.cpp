/*
 * Wraps the parts of SDL that the back end shares: starting a subsystem, streams over memory, and
 * surfaces on a bitmap's pixels. The streams and surfaces borrow their memory, so closing or
 * freeing one leaves the bytes with their owner.
 */
#include "platform/sdl/Sdl.h"

#include "platform/core/Error.h"

namespace brisvale {

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view what, const char* driverHint, const char* driver)
    : _flag(flag) {
    if (driver != nullptr) {
        // The override beats an environment variable. It is taken back right after the start, so
        // that a later start can choose its driver freely.
        SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(flag) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(driverHint);
    }
    if (!started) {
        // Thrown from the constructor, so the destructor does not run and SDL's count of users
        // stays right.
        throw Error("{}: {}", what, SDL_GetError());
    }
}

SDL_RWops* streamOver(std::string_view bytes) {
    // SDL refuses a length of 0, so empty bytes give a null stream.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SDL_RWops* streamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    // Only written to, from start to end.
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("the stream cannot seek"); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes; anything less than `count` would mean a failed
        // write.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

SurfacePtr surfaceOver(Bitmap& bitmap) {
    // Rows are packed at four bytes a pixel. Resizing `pixels` while the surface lives would leave
    // it pointing at freed memory.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                         bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace brisvale
