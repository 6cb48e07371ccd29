#pragma once

#include "platform/display/InputEvents.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Cursor;
union SDL_Event;
struct SDL_Window;

namespace brisvale {

class Device;
class Display;
class Files;
struct PlatformOptions;

/// The game's window, and the way from its events to the display and the device.
class Window final {
public:
    /// Throws an `Error` when there is no screen to open it on.
    Window(const PlatformOptions& options, const Files& files);

    const std::shared_ptr<SDL_Window>& handle() const { return _window; }
    /// The first size, which the picture keeps whatever becomes of the window. Full screen takes the largest picture
    /// of an allowed shape that the desktop holds.
    int width() const { return _width; }
    int height() const { return _height; }

    /// Hands on the events that have come. True if the window needs drawing whether or not the game is active.
    bool pump(Display& display, Device& device);
    /// Sleeps until there is an event, or for that long.
    static void waitForEvent(int ms);
    /// Makes the cursor and the keyboard follow the display.
    void reflect(const Display& display);

private:
    void onPointer(const SDL_Event& event, Display& display);
    /// The lowest number that was free when that finger came down.
    int fingerNumber(std::int64_t id);
    bool onWindowChange(const SDL_Event& event, Display& display, Device& device) const;

    int _width;
    int _height;
    std::shared_ptr<SDL_Window> _window;
    /// In the order of `Cursor`.
    std::array<std::shared_ptr<SDL_Cursor>, 3> _cursors;
    std::vector<std::optional<std::int64_t>> _fingers;
    Cursor _cursor = Cursor::Arrow;
};

} // namespace brisvale
