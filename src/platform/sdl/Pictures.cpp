#include "platform/sdl/Pictures.h"

#include "platform/core/Error.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <mutex>

namespace brisvale {

namespace {

void startPngLibrary() {
    // Left to itself it starts at the first use, which is not safe on several threads at once.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

Bitmap premultiplied(SurfacePtr surface, std::string_view source) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw Error("{}: not a readable picture: {}", source, SDL_GetError());
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (std::uint8_t *to = bitmap.at(0, y), *end = bitmap.at(0, y + 1); to != end; to += 4, from += 4) {
            const unsigned alpha = from[3];
            if (alpha != 0) {
                const auto scaled = [alpha](unsigned value) {
                    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
                };
                to[0] = scaled(from[0]);
                to[1] = scaled(from[1]);
                to[2] = scaled(from[2]);
                to[3] = from[3];
            }
        }
    }
    return bitmap;
}

SurfacePtr load(std::string_view bytes, auto loader) {
    const SdlPtr<SDL_RWops, SDL_RWclose> stream(streamOver(bytes));
    return SurfacePtr(stream ? loader(stream.get()) : nullptr);
}

} // namespace

Bitmap decodePng(std::string_view bytes, std::string_view source) {
    startPngLibrary();
    return premultiplied(load(bytes, IMG_LoadPNG_RW), source);
}

Bitmap rasterizeSvg(std::string_view svg, int pixelsWide, std::string_view source) {
    return premultiplied(
        load(svg, [pixelsWide](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, pixelsWide, 0); }), source);
}

void savePng(Bitmap picture, const std::string& path) {
    startPngLibrary();
    const SurfacePtr surface = surfaceOver(picture);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error("{}: {}", path, SDL_GetError());
    }
}

} // namespace brisvale
