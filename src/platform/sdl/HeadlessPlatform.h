#pragma once

#include "platform/Platform.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/VirtualDevice.h"
#include "platform/display/Display.h"
#include "platform/sdl/OggFile.h"
#include "platform/sdl/PlatformServices.h"
#include "platform/sdl/SdlGraphics.h"

namespace brisvale {

/// The platform without a window or a loudspeaker, on a virtual clock: the same seed and input give the same frames,
/// as fast as they can be worked out. Input goes to `display` (see Gestures.h) and to `device`.
class HeadlessPlatform final : public PlatformServices<VirtualClock> {
public:
    explicit HeadlessPlatform(const PlatformOptions& options = {}, std::uint64_t seed = 1);

    /// Runs one frame that comes `ms` after the last, without drawing.
    void frame(double ms = Scheduler::FRAME_MS);
    /// As when a window gains or loses the focus.
    void setActive(bool active);
    /// Draws the frame into a PNG.
    void screenshot(const std::string& path);

    VirtualDevice device;
    SilentAudio audio{scheduler, files, OggFile::check};
    SdlGraphics graphics{device.facts().screenWidth, device.facts().screenHeight};
    Platform platform{{scheduler, random, files, settings, storage, http, audio, device}};
    Display display{scheduler, files, graphics, device.facts().screenWidth, device.facts().screenHeight};
};

} // namespace brisvale
