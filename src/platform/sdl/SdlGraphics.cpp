/*
 * Draws textured quads with SDL's renderer, either into a window or off screen, and opens pictures
 * and fonts. Off screen, the renderer is made at its first use, so methods reach it through
 * `renderer()`. A frame runs from `beginFrame`, which fits the picture into the window, through
 * `draw` calls to `present`. `drawToBitmap` sends the same kind of calls to a texture and reads
 * that back.
 */
#include "platform/sdl/SdlGraphics.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/ScreenFit.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlWindows.h"
#include "platform/sdl/SystemLibraries.h"

namespace brisvale {

namespace {

// `draw` hands our vertices to SDL without converting them, so a difference in layout must stop
// the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, tint) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode blendMode(bool blend) {
    // For colours already multiplied by their alpha: the source is added to what the target keeps.
    // A red of 128 at alpha 128 over a red of 200 gives 128 + 200 * 127 / 255, about 228. SDL's
    // ordinary blending would multiply by alpha a second time and darken soft edges.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blend ? premultiplied : SDL_BLENDMODE_NONE;
}

class SdlTexture final : public GpuTexture {
public:
    SdlTexture(std::shared_ptr<SDL_Renderer> renderer, int width, int height, SDL_TextureAccess access)
        : _renderer(std::move(renderer)),
          _texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height)) {
        if (!_texture) {
            throw Error("a texture of {} x {} could not be made: {}", width, height, SDL_GetError());
        }
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    }

    void upload(const Bitmap& bitmap, int x, int y) override {
        // Replaces just this rectangle; the rest of the texture keeps its content.
        const SDL_Rect target{x, y, bitmap.width, bitmap.height};
        if (SDL_UpdateTexture(_texture.get(), &target, bitmap.pixels.data(), bitmap.width * 4) != 0) {
            throw Error("a texture could not be filled: {}", SDL_GetError());
        }
    }

    SDL_Texture* get() const { return _texture.get(); }

private:
    // Declared before the texture and so released after it: SDL's textures must not outlive their
    // renderer unnoticed.
    std::shared_ptr<SDL_Renderer> _renderer;
    SdlPtr<SDL_Texture, SDL_DestroyTexture> _texture;
};

} // namespace

SdlGraphics::SdlGraphics(int pixelsWide, int pixelsHigh) : _width(pixelsWide), _height(pixelsHigh), _onScreen(false) {}

SdlGraphics::SdlGraphics(std::shared_ptr<SDL_Window> window, int pixelsWide, int pixelsHigh)
    : _width(pixelsWide), _height(pixelsHigh), _onScreen(true) {
    startRenderer(std::move(window));
}

SdlGraphics::~SdlGraphics() = default;

SDL_Renderer* SdlGraphics::renderer() {
    // Made at the first need, so that an object used just for fonts or pictures starts no video.
    if (!_renderer) {
        quietenSystemLibraries();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        auto video = std::make_shared<SdlSubsystem>(SDL_INIT_VIDEO, "nothing can be drawn off screen",
                                                    SDL_HINT_VIDEODRIVER, "offscreen");
        startRenderer(createWindow(std::move(video), "", _width, _height, SDL_WINDOW_HIDDEN));
    }
    return _renderer.get();
}

void SdlGraphics::startRenderer(std::shared_ptr<SDL_Window> window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Frames wait for the display on screen alone; off screen there is nothing to wait for. `made`
    // frees the renderer if a check below throws.
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> made(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | (_onScreen ? SDL_RENDERER_PRESENTVSYNC : 0)));
    SDL_RendererInfo info{};
    if (!made || SDL_GetRendererInfo(made.get(), &info) != 0) {
        throw Error("no usable OpenGL or OpenGL ES 2: {}", SDL_GetError());
    }
    // With -1, SDL takes the first driver that fits, which need not be one of these two.
    if (const std::string_view name = info.name; name != "opengl" && name != "opengles2") {
        throw Error("SDL's \"{}\" renderer cannot draw this game: it needs OpenGL or OpenGL ES 2", name);
    }
    // The deleter holds the window, so it lives until the last texture has let go of the renderer,
    // and goes after it.
    _renderer = {made.release(), [window = std::move(window)](SDL_Renderer* ended) { SDL_DestroyRenderer(ended); }};
}

double SdlGraphics::magnification() const {
    if (!_onScreen) {
        return 1;
    }
    // From the window's size now, as the frame about to be drawn will be.
    const Rect area = fitToWindowSize().area();
    // A picture 720 high shown 1080 high gives 1.5. An empty area gives 1, so that callers never
    // get a scale of 0.
    return area.empty() ? 1 : area.height / _height;
}

std::unique_ptr<GpuTexture> SdlGraphics::createTexture(int width, int height) {
    // Called for its effect: `_renderer` is null off screen until then.
    renderer();
    return std::make_unique<SdlTexture>(_renderer, width, height, SDL_TEXTUREACCESS_STATIC);
}

void SdlGraphics::beginFrame(bool covered) {
    // Needed even when the clearing is not, as the viewport must follow the window's size.
    const bool hasBars = fitToWindow();
    // Clearing ignores the viewport, so it paints the bars too.
    if (!covered || hasBars) {
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
        SDL_RenderClear(renderer());
    }
}

PictureFit SdlGraphics::fitToWindowSize() const {
    PixelSize window;
    SDL_GetRendererOutputSize(_renderer.get(), &window.width, &window.height);
    return {{_width, _height}, window};
}

bool SdlGraphics::fitToWindow() {
    renderer();
    const PictureFit fit = fitToWindowSize();
    const Rect& area = fit.area();
    if (area.empty()) {
        // There is no room to draw in, so the old viewport stays and no bars are reported.
        return false;
    }
    // SDL scales the viewport that it is given, and a resize puts it back to the whole window.
    SDL_RenderSetScale(renderer(), 1, 1);
    const SDL_Rect viewport{toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
    SDL_RenderSetViewport(renderer(), &viewport);
    // From here on, draw calls use the picture's own coordinates: 1280 units across an area of
    // 1920 pixels are scaled by 1.5.
    SDL_RenderSetScale(renderer(), static_cast<float>(area.width / _width), static_cast<float>(area.height / _height));
    return fit.hasBars();
}

void SdlGraphics::draw(const DrawCall& call) {
    const int vertexCount = static_cast<int>(call.vertices.size());
    // The index list is shared by all calls and only grows. Each quad has 4 vertices and 6
    // indices, so 12 indices cover 8 vertices; a call with 12 then adds 8, 9, 10, 10, 9, 11. The
    // corners must run in a zigzag, where the second and third are the ends of the shared
    // diagonal, and the vertex count must be a multiple of 4.
    for (int corner = static_cast<int>(_indices.size() / 6 * 4); corner < vertexCount; corner += 4) {
        _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner + 2, corner + 1, corner + 3});
    }
    const SDL_Rect clip{static_cast<int>(call.clip.x), static_cast<int>(call.clip.y), static_cast<int>(call.clip.width),
                        static_cast<int>(call.clip.height)};
    SDL_RenderSetClipRect(renderer(), clip.w == _width && clip.h == _height ? nullptr : &clip);

    // The cast is unchecked, so the texture must come from `createTexture`.
    SDL_Texture* texture = call.texture != nullptr ? static_cast<SdlTexture*>(call.texture)->get() : nullptr;
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, blendMode(call.blend));
    } else {
        // Without a texture, SDL takes the blending from the renderer's drawing mode.
        SDL_SetRenderDrawBlendMode(renderer(), blendMode(call.blend));
    }
    SDL_RenderGeometry(renderer(), texture, reinterpret_cast<const SDL_Vertex*>(call.vertices.data()), vertexCount,
                       _indices.data(), vertexCount / 4 * 6);
}

Bitmap SdlGraphics::readPixels() {
    int width = 0;
    int height = 0;
    // The whole output, bars included. Call it before `present`, after which SDL no longer vouches
    // for the frame's content.
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return readPixels(width, height);
}

Bitmap SdlGraphics::drawToBitmap(int width, int height, std::span<const DrawCall> calls) {
    renderer();
    // SDL goes back to the window, and to its scaling, when the target is destroyed.
    const SdlTexture target(_renderer, width, height, SDL_TEXTUREACCESS_TARGET);
    // A new target has its own viewport and a scale of 1, so the calls count in the bitmap's
    // pixels.
    if (SDL_SetRenderTarget(renderer(), target.get()) != 0) {
        throw Error("nothing can be drawn into a bitmap: {}", SDL_GetError());
    }
    // Cleared to transparent, not black, so that the bitmap keeps the alpha of what is drawn.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
    SDL_RenderClear(renderer());
    for (const DrawCall& call : calls) {
        draw(call);
    }
    // Read while `target` is still set; it is destroyed after the result is made.
    return readPixels(width, height);
}

Bitmap SdlGraphics::readPixels(int width, int height) {
    Bitmap picture(width, height);
    const SDL_Rect all{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer(), &all, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), width * 4) != 0) {
        throw Error("the picture could not be read back: {}", SDL_GetError());
    }
    return picture;
}

void SdlGraphics::present() {
    SDL_RenderPresent(renderer());
}

std::unique_ptr<PictureReader> SdlGraphics::openPng(std::string bytes, std::string_view source) {
    // Like `drawSvg` and `openFont`, this needs no renderer and starts none.
    return std::make_unique<PngFile>(std::move(bytes), source);
}

Bitmap SdlGraphics::drawSvg(std::string_view svg, int pixelsWide, std::string_view source) {
    return rasterizeSvg(svg, pixelsWide, source);
}

std::unique_ptr<FontFile> SdlGraphics::openFont(std::string bytes, std::string_view source) {
    return std::make_unique<SdlFont>(std::move(bytes), source);
}

} // namespace brisvale
