/*
 * Opens the game's window through SDL, turns SDL's events into pointer moves, keys and text for
 * the display, and tells the device about activity, its own keys and exit. The constructor depends
 * on its order: libraries are quietened and hints set before video starts, and the window comes
 * after. It also fixes the picture's size, and each pointer event is mapped from the window's size
 * at that moment, so a resize leaves nothing here to update. State flows back through `reflect`,
 * which sets cursor and text input from the display.
 */
#include "platform/sdl/Window.h"

#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/ScreenFit.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/PlatformOptions.h"
#include "platform/sdl/SdlWindows.h"
#include "platform/sdl/SystemLibraries.h"

#include <algorithm>

namespace brisvale {

namespace {

constexpr const char* ICON = "boot/icon.png";
constexpr Point NOWHERE{-1, -1};

std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return std::nullopt;
    }
}

// Editing keys pass repeats on, so a held Backspace goes on deleting, while Back and Search count
// only the first press. Plain letters are not handled here, as they arrive as text input.
void onKey(const SDL_KeyboardEvent& event, Display& display, Device& device) {
    const SDL_Keycode code = event.keysym.sym;
    if (const std::optional<Key> key = editingKey(code)) {
        display.pressKey(*key);
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        // The clipboard text is freed at the end of this statement.
        display.typeText(SdlPtr<char, SDL_free>(SDL_GetClipboardText()).get());
    } else if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && event.repeat == 0) {
        device.pressKey(DeviceKey::Back);
    } else if (code == SDLK_AC_SEARCH && event.repeat == 0) {
        device.pressKey(DeviceKey::Search);
    }
}

/// A keyboard on the screen comes and goes with the focus. A real one is always listened to, or what is typed in the
/// same frame as the click on a field would be lost.
void acceptText(bool fieldHasFocus) {
    const bool wanted = fieldHasFocus || SDL_HasScreenKeyboardSupport() == SDL_FALSE;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

void deactivate(Display& display, Device& device) {
    // The release of a held button or finger may not reach a window in the background, so touches
    // are ended here.
    display.cancelTouches();
    device.setActive(false);
}

} // namespace

Window::Window(const PlatformOptions& options, const Files& files) : _width(options.width), _height(options.height) {
    quietenSystemLibraries();
    // Fingers and the mouse each come once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.fullscreen ? "1" : "0");
    auto video = std::make_shared<SdlSubsystem>(SDL_INIT_VIDEO, "no window could be opened");
    // With no desktop, SDL settles for a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // SDL_GetHint also reads the environment, so a run that asks for this driver with
        // SDL_VIDEODRIVER does not end here.
        throw Error("no window could be opened: there is no X11 or Wayland display");
    }
    // The window and the picture start out the same size and part only in full screen. If the
    // desktop's size cannot be read, both keep the size from the options.
    PixelSize opened{_width, _height};
    // The window covers the desktop even where nothing makes it full screen. A desktop of another shape, or an
    // upright one, shows the picture between bars.
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        opened = {desktop.w, desktop.h};
        const PixelSize picture = pictureInside(opened);
        _width = picture.width;
        _height = picture.height;
    }
    // The window's deleter takes `video` along, so video runs until the last holder of the handle
    // lets go.
    _window = createWindow(std::move(video), options.title.c_str(), opened.width, opened.height,
                           options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    if (files.exists(ICON)) {
        Bitmap icon = decodePng(files.read(ICON), ICON);
        SDL_SetWindowIcon(_window.get(), surfaceOver(icon).get());
    }
    const auto cursor = [](SDL_SystemCursor shape) {
        return std::shared_ptr<SDL_Cursor>(SDL_CreateSystemCursor(shape), SDL_FreeCursor);
    };
    // `reflect` uses the value of `Cursor` as the index. Being declared after the window, the
    // cursors are freed before this object lets go of it.
    _cursors = {cursor(SDL_SYSTEM_CURSOR_ARROW), cursor(SDL_SYSTEM_CURSOR_HAND), cursor(SDL_SYSTEM_CURSOR_IBEAM)};
    acceptText(false);
}

bool Window::pump(Display& display, Device& device) {
    bool exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_QUIT:
            device.exit();
            break;
        case SDL_WINDOWEVENT:
            // The call stands first because `||` would skip it once `exposed` is true, and a loss
            // of focus later in the queue would be missed.
            exposed = onWindowChange(event, display, device) || exposed;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            deactivate(display, device);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            device.setActive(true);
            break;
        case SDL_KEYDOWN:
            onKey(event.key, display, device);
            break;
        case SDL_TEXTINPUT:
            display.typeText(event.text.text);
            break;
        default:
            onPointer(event, display);
        }
    }
    return exposed;
}

void Window::onPointer(const SDL_Event& event, Display& display) {
    PixelSize window;
    // Mouse places come in these units, which on a dense screen can differ from the pixels drawn.
    SDL_GetWindowSize(_window.get(), &window.width, &window.height);
    const PictureFit fit({_width, _height}, window);
    const auto pixel = [&](Sint32 x, Sint32 y) {
        return fit.toPicture({static_cast<double>(x), static_cast<double>(y)});
    };
    // A finger's place is a share of the window's width and height.
    const auto fingerPlace = [&] {
        // In a window 800 wide, an x of 0.25 is 200.
        return fit.toPicture({event.tfinger.x * window.width, event.tfinger.y * window.height});
    };
    if (event.type == SDL_MOUSEMOTION) {
        display.pointerMove(pixel(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        display.pointerDown(pixel(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        display.pointerUp(pixel(event.button.x, event.button.y));
    } else if (event.type == SDL_FINGERDOWN) {
        display.pointerDown(fingerPlace(), fingerNumber(event.tfinger.fingerId));
    } else if (event.type == SDL_FINGERMOTION) {
        display.pointerMove(fingerPlace(), fingerNumber(event.tfinger.fingerId));
    } else if (event.type == SDL_FINGERUP) {
        // The number is taken before the slot is emptied, as asking afterwards would enter the
        // finger anew.
        const int finger = fingerNumber(event.tfinger.fingerId);
        _fingers[static_cast<std::size_t>(finger)].reset();
        display.pointerUp(fingerPlace(), finger);
        // Unlike the mouse, a lifted finger points at nothing.
        display.pointerMove(NOWHERE, finger);
    }
}

// Looks for the finger's own slot, then the first empty one, then adds one. With ids 7 and 9 in
// slots 0 and 1, lifting 7 empties slot 0; a new id 12 takes 0 and 9 remains 1.
int Window::fingerNumber(std::int64_t id) {
    auto place = std::ranges::find(_fingers, std::optional(id));
    if (place == _fingers.end()) {
        place = std::ranges::find(_fingers, std::optional<std::int64_t>());
    }
    if (place == _fingers.end()) {
        // Growing the vector invalidates the old iterator, so the returned one replaces it.
        place = _fingers.emplace(place);
    }
    *place = id;
    return static_cast<int>(place - _fingers.begin());
}

bool Window::onWindowChange(const SDL_Event& event, Display& display, Device& device) const {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        deactivate(display, device);
        return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        device.setActive(true);
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        // A window can be restored without getting the focus; the game then stays inactive until
        // the focus comes.
        if (SDL_GetKeyboardFocus() == _window.get()) {
            device.setActive(true);
        }
        return true;
    case SDL_WINDOWEVENT_LEAVE:
        // With the left button held, a drag may have crossed the edge, so the pointer keeps its
        // last place.
        if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
            display.pointerMove(NOWHERE);
        }
        return false;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

void Window::waitForEvent(int ms) {
    // Given no place to store it, SDL leaves the event in the queue for `pump`.
    SDL_WaitEventTimeout(nullptr, ms);
}

void Window::reflect(const Display& display) {
    // The new value is stored and compared with the old in one step, so SDL is called only on a
    // change.
    if (const Cursor cursor = display.cursor(); std::exchange(_cursor, cursor) != cursor) {
        SDL_SetCursor(_cursors.at(static_cast<std::size_t>(cursor)).get());
    }
    acceptText(display.focus() != nullptr);
}

} // namespace brisvale
