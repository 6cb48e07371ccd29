#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace brisvale {

/// What a device is, as far as the game asks.
struct DeviceFacts {
    std::string operatingSystem = "Linux";
    /// As in "de-AT".
    std::string language = "en";
    /// The full screen in pixels: the window's first size. It never changes.
    int screenWidth = 1280;
    int screenHeight = 720;

    int longSide() const { return screenWidth > screenHeight ? screenWidth : screenHeight; }
    int shortSide() const { return screenWidth > screenHeight ? screenHeight : screenWidth; }
};

enum class DeviceKey { Back, Search };

/// The application's side of the device that it runs on: its life cycle, its hardware keys and a few services.
class Device {
public:
    explicit Device(DeviceFacts facts) : _facts(std::move(facts)) {}
    virtual ~Device() = default;

    const DeviceFacts& facts() const { return _facts; }

    /// Whether the application is in the foreground. The back end sets it; a change raises one of the two signals.
    bool active() const { return _active; }
    void setActive(bool active);
    Signal<> activated;
    Signal<> deactivated;
    /// A hardware key has no effect but this.
    Signal<DeviceKey> keyPressed;
    /// For a screen that lies over the whole game, as an SDK's dialog does: while the handle lives, the back key goes
    /// to it and the game hears nothing.
    Handle claimBackKey(std::function<void()> pressed) { return _backKeyClaims.connect(std::move(pressed)); }
    /// The back end's way in.
    void pressKey(DeviceKey key);

    /// Asks the frame loop to end after this frame.
    void exit() { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }

    virtual void setKeepAwake(bool awake) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Hands the address to the browser or the store, never through a shell.
    virtual void openUrl(const std::string& url) = 0;

private:
    DeviceFacts _facts;
    bool _active = true;
    bool _exitRequested = false;
    Signal<> _backKeyClaims;
};

} // namespace brisvale
