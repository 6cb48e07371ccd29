#pragma once

#include "drive/Driver.h"
#include "platform/core/LogCapture.h"
#include "soak/MoodyService.h"
#include "support/TemporaryFolder.h"

#include <map>

namespace brisvale::test {

/// A device with the game on it and a moody service behind it. All that is done to it goes into the journal, and it
/// remembers where that led. Whatever goes wrong throws an `Error`.
class Handset final {
public:
    struct Model {
        int width = 1280;
        int height = 720;
        std::string language = "en";
        bool adverts = false;
        bool tutorialPlayed = true;
    };

    Handset(Model model, std::uint64_t seed);

    /// Starts the game, with whatever the last one has stored.
    void launch();
    /// Ends the game, which must leave no node and no listener behind.
    void quit();
    bool exitRequested() const { return _driver->headless.device.exitRequested(); }

    drive::GameState look();
    void frames(int count);
    /// Lets the answers arrive that the service has held back.
    void settle();
    void draw();

    void tap(Point pixel);
    void swipe(Point from, Point to);
    /// One of those that `state` offers.
    void press(const drive::GameState& state, const std::string& button);
    /// Puts the finger down there, or moves it there if it is down.
    void hold(int finger, Point pixel);
    void liftFingers();
    void type(const std::string& text);
    void pressEnter();
    void pressBackspace();
    void pressBack();
    void setActive(bool active);
    void setMood(MoodyService::Mood mood, std::uint64_t whim);

    const Model& model() const { return _model; }
    int frameCount() const { return _frameCount; }
    int timerCount() const { return _driver->headless.scheduler.timerCount(); }
    /// How often that button has been pressed on the screen of `state`.
    int presses(const drive::GameState& state, const std::string& button) const;
    /// Every "screen NAME", "phase NAME", "lesson NAME", "offered SCREEN/BUTTON" and "pressed SCREEN/BUTTON" so far.
    const std::map<std::string, int>& reached() const { return _reached; }

private:
    void checkLog();

    Model _model;
    std::uint64_t _seed;
    TemporaryFolder _home;
    std::optional<log::Capture> _log{std::in_place};
    MoodyService _service;
    std::optional<drive::Driver> _driver;
    int _listenersWithoutAGame = 0;
    int _frameCount = 0;
    std::map<int, Point> _fingers;
    std::map<std::string, int> _reached;
};

} // namespace brisvale::test
