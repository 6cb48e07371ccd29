/*
 * Measures what the scene's nodes cost compared with bare SDL, and what it costs to fill the
 * screen with blended layers. The first benchmark draws the same 5000 moving sprites twice per
 * pass, once as Image nodes and once from hand-filled vertices; both take their places and cells
 * from the same functions and share one renderer. Every timed draw ends with a pixel read back, so
 * that the time includes the drawing itself.
 */
#include "platform/display/Image.h"
#include "platform/sdl/HeadlessPlatform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace brisvale {

namespace {

constexpr int SPRITES = 5000;
constexpr int SIDE = 24;
constexpr int PAGE = 256;
// 256 / 24 rounds down to 10 cells a side; the last 16 pixels of the page belong to no cell.
constexpr int CELLS = PAGE / SIDE;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

Bitmap pattern(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Colours stay below alpha, as premultiplied pixels require: with alpha 200, byte 30 gets
        // 210 % 200 = 10. An alpha of 0 would divide by zero.
        bitmap.pixels[i] = i % 4 == 3 ? alpha : static_cast<std::uint8_t>(i * 7 % alpha);
    }
    return bitmap;
}

// Wrapping at the window's size less one side keeps each sprite wholly inside it: sprite 100 in
// frame 0 lands at 3730 mod 1256 = 1218 and 1190 mod 696 = 494.
Point placeOf(int sprite, int frame) {
    return {std::fmod(sprite * 37.3 + frame * 1.7, WIDTH - SIDE),
            std::fmod(sprite * 11.9 + frame * 0.9, HEIGHT - SIDE)};
}

// Sprites walk through the 100 cells row by row and then start over: sprite 237 has column 7 and
// row 23 % 10 = 3, so its cell begins at (168, 72).
Rect cellOf(int sprite) {
    const int row = sprite / CELLS % CELLS;
    return {static_cast<double>(sprite % CELLS * SIDE), static_cast<double>(row * SIDE), SIDE, SIDE};
}

/// Reading a pixel back waits until the picture has really been drawn.
void finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double millisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The same quads, written straight into SDL's vertices.
class PlainSprites final {
public:
    PlainSprites(SDL_Renderer* renderer, const Bitmap& page)
        : _renderer(renderer),
          _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PAGE, PAGE),
                   SDL_DestroyTexture) {
        SDL_UpdateTexture(_texture.get(), nullptr, page.pixels.data(), PAGE * 4);
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
        // The page's colours are taken as premultiplied, so the source factor is ONE; ordinary
        // alpha blending would multiply them by alpha a second time.
        SDL_SetTextureBlendMode(
            _texture.get(), SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        for (int corner = 0; corner < SPRITES * 4; corner += 4) {
            // Two triangles that share the edge between the second and third corners. The
            // numbering relies on the order in which draw() pushes the corners, and since it is
            // the same for every frame, it is built once.
            _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner + 2, corner + 1, corner + 3});
        }
    }

    void draw(int frame) {
        _vertices.clear();
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            const Point place = placeOf(sprite, frame);
            const Rect cell = cellOf(sprite);
            for (const auto [x, y] : {Point{0, 0}, Point{SIDE, 0}, Point{0, SIDE}, Point{SIDE, SIDE}}) {
                _vertices.push_back(
                    {{static_cast<float>(place.x + x), static_cast<float>(place.y + y)},
                     {255, 255, 255, 255},
                     {static_cast<float>((cell.x + x) / PAGE), static_cast<float>((cell.y + y) / PAGE)}});
            }
        }
        SDL_RenderClear(_renderer);
        SDL_RenderGeometry(_renderer, _texture.get(), _vertices.data(), SPRITES * 4, _indices.data(), SPRITES * 6);
        finish(_renderer);
    }

private:
    SDL_Renderer* _renderer;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> _texture;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

/// The two ways take turns frame by frame, so that both meet the same load. `ratio` shall stay below 1.25.
void movingSprites(benchmark::State& state) {
    HeadlessPlatform host({.width = WIDTH, .height = HEIGHT});
    const Bitmap page = pattern(PAGE, PAGE, 200);
    const TexturePtr atlas = Texture::fromBitmap(page);
    Stage& scene = host.display.scene();
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        // Each node gets a Texture of its own, but all of them share the atlas page and differ in
        // their cell.
        scene.add<Image>(
            std::make_shared<Texture>(Texture{"", SIDE, SIDE, {0, 0, SIDE, SIDE}, atlas->page, cellOf(sprite)}));
    }
    const auto drawNodes = [&](int frame) {
        for (int sprite = 0; const NodePtr& node : scene.children()) {
            const Point place = placeOf(sprite++, frame);
            node->setPosition(place.x, place.y);
        }
        host.display.render();
        finish(host.graphics.renderer());
    };
    PlainSprites plain(host.graphics.renderer(), page);
    // Both ways draw once before the timing starts, so that the costs of a first use stay out of
    // the sums.
    drawNodes(0);
    plain.draw(0);

    double nodesMs = 0;
    double plainMs = 0;
    for (int frame = 0; state.KeepRunning(); ++frame) {
        nodesMs += millisecondsOf([&] { drawNodes(frame); });
        plainMs += millisecondsOf([&] { plain.draw(frame); });
    }
    state.counters["nodes_ms"] = {nodesMs, benchmark::Counter::kAvgIterations};
    state.counters["plain_sdl_ms"] = {plainMs, benchmark::Counter::kAvgIterations};
    // Both sums cover the same frames, so their quotient needs no averaging; above 1, the nodes
    // are the slower way.
    state.counters["ratio"] = nodesMs / plainMs;
    state.counters["draw_calls"] = host.display.statistics().drawCalls;
    state.counters["quads"] = host.display.statistics().quads;
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond)->Iterations(200);

/// What it costs to fill the screen with an opaque backdrop and that many blended layers. The processor time is that of
/// all threads.
void fullScreenLayers(benchmark::State& state) {
    HeadlessPlatform host({.width = WIDTH, .height = HEIGHT});
    // The bound is inclusive: layer 0 is the opaque backdrop, so an argument of 2 makes three
    // images.
    for (int layer = 0; layer <= state.range(0); ++layer) {
        auto texture =
            std::make_shared<Texture>(*Texture::fromBitmap(pattern(2048, 1024, layer == 0 ? 255 : 200), 1.3));
        texture->opaque = layer == 0;
        host.display.scene().add<Image>(texture)->setPosition(-10.3, -10.3);
    }
    const auto draw = [&host] {
        host.display.render();
        finish(host.graphics.renderer());
    };
    draw();
    while (state.KeepRunning()) {
        draw();
    }
}
BENCHMARK(fullScreenLayers)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(100);

} // namespace

} // namespace brisvale
