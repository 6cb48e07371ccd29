#pragma once

#include "platform/Platform.h"
#include "platform/display/Display.h"
#include "platform/sdl/PlatformServices.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"

namespace brisvale {

/// The platform of the real game: a window, a loudspeaker and the system's clock. Make it, build the game on its
/// `platform` and `display`, and `run` it. Whatever keeps it from starting throws an `Error`.
class DesktopPlatform final : public PlatformServices<SystemClock> {
public:
    explicit DesktopPlatform(const PlatformOptions& options);

    /// The frame loop, until the device is asked to exit. It sleeps between frames. In the background it ticks ten
    /// times a second, so that timers and connections live on, and draws only when the window needs it.
    void run();
    /// The same loop, which also ends once `done` is true. That is asked between frames.
    void runUntil(const std::function<bool()>& done);
    /// One turn of the loop, without the sleep.
    void frame();

    Window window;
    SdlGraphics graphics{window.handle(), window.width(), window.height()};
    SdlDevice device;
    SdlAudio audio{scheduler, files};
    Platform platform{{scheduler, random, files, settings, storage, http, audio, device}};
    Display display{scheduler, files, graphics, window.width(), window.height()};

private:
    bool resting() const;

    double _lastActiveAt = 0;
};

} // namespace brisvale
