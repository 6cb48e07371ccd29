#pragma once

#include "platform/display/Bitmap.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
// What the back end's sources share. No header that is included from outside this folder includes this one.

namespace brisvale {

template <auto Release>
struct SdlDeleter {
    void operator()(auto* object) const { Release(object); }
};

template <typename Type, auto Release>
using SdlPtr = std::unique_ptr<Type, SdlDeleter<Release>>;
using SurfacePtr = SdlPtr<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems running. SDL counts its users.
class SdlSubsystem final {
public:
    /// Tries `driver` alone if one is named. Throws an `Error` that begins with `what`.
    SdlSubsystem(Uint32 flag, std::string_view what, const char* driverHint = nullptr, const char* driver = nullptr);
    ~SdlSubsystem() { SDL_QuitSubSystem(_flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _flag;
};

/// A stream for one of the loaders that close it. The bytes must outlive it.
SDL_RWops* streamOver(std::string_view bytes);
/// A stream that adds what is written to it to `bytes`, which must outlive it.
SDL_RWops* streamInto(std::string& bytes);
/// A surface on the bitmap's own pixels.
SurfacePtr surfaceOver(Bitmap& bitmap);

} // namespace brisvale
