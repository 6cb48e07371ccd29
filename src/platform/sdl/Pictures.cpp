/*
 * Converts between picture files and Bitmaps, whose pixels are RGBA with four bytes each. SDL and
 * SDL_image do the work for SVG and for writing PNG, while PngFile reads PNG.
 */
#include "platform/sdl/Pictures.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

namespace brisvale {

Bitmap decodePng(std::string_view bytes, std::string_view source) {
    PngFile file(std::string(bytes), source);
    Bitmap picture;
    file.readRows(file.height(), picture);
    return picture;
}

Bitmap rasterizeSvg(std::string_view svg, int pixelsWide, std::string_view source) {
    const SdlPtr<SDL_RWops, SDL_RWclose> stream(streamOver(svg));
    // A height of 0 lets SDL_image derive it from the picture's proportions: a 200 by 100 drawing
    // at 50 pixels wide becomes 25 high.
    const SurfacePtr surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), pixelsWide, 0) : nullptr);
    Bitmap bitmap = surface ? Bitmap(surface->w, surface->h) : Bitmap();
    // The test for a missing surface comes first, as the conversion reads through it. Rows of the
    // source may be padded, hence its own pitch.
    if (!surface || SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        throw Error("{}: not a readable picture: {}", source, SDL_GetError());
    }
    // The conversion leaves the colours independent of alpha, so they are multiplied only
    // afterwards.
    bitmap.premultiply();
    return bitmap;
}

void savePng(Bitmap picture, const std::string& path) {
    const SurfacePtr surface = surfaceOver(picture);
    // SDL_image does not look at what its writes return, so it makes the picture in memory, and a checked write takes
    // it to the file.
    std::string png;
    const SdlPtr<SDL_RWops, SDL_RWclose> stream(streamInto(png));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw Error("{}: {}", path, SDL_GetError());
    }
    writeFile(path, png);
}

} // namespace brisvale
