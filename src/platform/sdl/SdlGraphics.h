#pragma once

#include "platform/display/Graphics.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace brisvale {

class PictureFit;

/// Draws with SDL on OpenGL or OpenGL ES 2, into a window or off screen.
class SdlGraphics final : public Graphics {
public:
    /// Off screen. GL is not started until something is drawn, so a run that draws nothing does not pay for it.
    SdlGraphics(int pixelsWide, int pixelsHigh);
    /// Into a window, where a picture of that size is scaled to fit. Throws an `Error` when there is no usable GL.
    SdlGraphics(std::shared_ptr<SDL_Window> window, int pixelsWide, int pixelsHigh);
    ~SdlGraphics() override;

    bool preloads() const override { return _onScreen; }
    double magnification() const override;
    std::unique_ptr<GpuTexture> createTexture(int width, int height) override;
    void beginFrame(bool covered) override;
    void draw(const DrawCall& call) override;
    Bitmap readPixels() override;
    Bitmap drawToBitmap(int width, int height, std::span<const DrawCall> calls) override;
    std::unique_ptr<PictureReader> openPng(std::string bytes, std::string_view source) override;
    Bitmap drawSvg(std::string_view svg, int pixelsWide, std::string_view source) override;
    std::unique_ptr<FontFile> openFont(std::string bytes, std::string_view source) override;

    /// Shows what has been drawn.
    void present();
    /// SDL's own renderer, for comparing with it.
    SDL_Renderer* renderer();

private:
    void startRenderer(std::shared_ptr<SDL_Window> window);
    PictureFit fitToWindowSize() const;
    /// Scales the picture into the middle of whatever size the window has now. True if that leaves bars.
    bool fitToWindow();
    Bitmap readPixels(int width, int height);

    int _width;
    int _height;
    bool _onScreen;
    /// Shared with the textures, and holding the window, so that they may go in any order.
    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<int> _indices;
};

} // namespace brisvale
