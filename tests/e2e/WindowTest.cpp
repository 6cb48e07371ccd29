#include "e2e/DrivenGame.h"
#include "e2e/Installation.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace brisvale::test {
namespace {

using Places = std::map<std::string, std::array<int, 2>>;

/// The window tells nobody where its buttons are, but they are where the driven game has them on a screen of the same
/// size.
Places findButtons(const std::string& screen = "1280x720") {
    const TemporaryFolder home;
    DrivenGame game(home, {"--size", screen});
    Places places;
    const auto note = [&](const std::string& button) {
        game.waitFor(button, [&] { return game.offers(button); });
        places[button] = game.state()["buttons"][button];
    };
    note("input");
    game.logIn("Ada");
    note("quickStart");
    game.press("quickStart");
    note("BtnPlayWithoutTeam");
    game.press("BtnPlayWithoutTeam");
    note("BtnSkip_GameScreen");
    return places;
}

/// The real game in a window that fills an X server of its own, with a mouse and a keyboard. Its log tells how far it
/// is.
class WindowedGame final {
public:
    /// `window` says how the window opens, on an X server whose screen has that size.
    explicit WindowedGame(const std::string& program = GAME_PROGRAM,
                          std::vector<std::string> window = {"--size", "1280x720"},
                          const std::string& screen = "1280x720")
        : _server{{{"Xvfb", "-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp", "-noreset"}}},
          _game{{withOptions(program, std::move(window)),
                 {_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "BRISVALE_LOG=debug"},
                 true}} {}

    void waitForLog(const std::string& text) {
        std::string log;
        while (const auto line = _game.readLine()) {
            if (contains(*line, text)) {
                return;
            }
            log += *line + '\n';
        }
        throw Error("the game ended before it logged \"{}\":\n{}", text, log);
    }

    /// The pause lets the window see the pointer arrive before the button goes down.
    void click(const std::array<int, 2>& at) {
        xdotool({"mousemove", std::to_string(at[0]), std::to_string(at[1]), "sleep", "0.3", "click", "1"});
    }

    /// The game gets all of it in one frame.
    void fillIn(const std::array<int, 2>& field, const std::string& text) {
        _game.stallDuring([&] {
            click(field);
            xdotool({"type", text});
            xdotool({"key", "Return"});
        });
    }

    void xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), "xdotool");
        ASSERT_EQ(ChildProcess({command, {_display}}).finish(), 0);
    }

    void expectACleanExit() {
        _game.terminate();
        std::string log;
        while (const auto line = _game.readLine()) {
            log += *line + '\n';
        }
        EXPECT_EQ(_game.finish(), 0) << log;
    }

private:
    std::vector<std::string> withOptions(const std::string& program, std::vector<std::string> window) const {
        window.insert(window.begin(), program);
        window.insert(window.end(), {"--language", "en", "--data-home", _home.path()});
        return window;
    }

    TemporaryFolder _home;
    ChildProcess _server;
    std::string _display = "DISPLAY=:" + _server.readLine().value();
    ChildProcess _game;
};

/// From the name field, by mouse and keyboard, into a run, and then a clean exit.
void playIntoARun(WindowedGame& game, const Places& places) {
    game.waitForLog("Waiting for a login");
    game.fillIn(places.at("input"), "Ada");
    game.waitForLog("Changing to screen 0");
    game.click(places.at("quickStart"));
    game.click(places.at("BtnPlayWithoutTeam"));
    game.waitForLog("The intro begins");
    game.click(places.at("BtnSkip_GameScreen"));
    game.waitForLog("The run begins");
    game.expectACleanExit();
}

TEST(Window, MouseAndKeyboardLeadFromTheNameFieldIntoARun) {
    const Places places = findButtons();
    WindowedGame game;
    playIntoARun(game, places);
}

// The game is played sideways: an upright desktop, or one of a shape that the game is not made for, shows the
// picture of the nearest shape in its middle, between bars.
TEST(Window, AFullScreenOfAnotherShapeTakesTheMouseWhereThePictureIs) {
    const struct {
        std::string screen;
        std::string picture;
        std::array<int, 2> corner;
    } cases[] = {{"720x1280", "720x540", {0, 370}}, {"2560x720", "1600x720", {480, 0}}};
    for (const auto& [screen, picture, corner] : cases) {
        SCOPED_TRACE(screen);
        Places places = findButtons(picture);
        for (auto& [button, place] : places) {
            place = {place[0] + corner[0], place[1] + corner[1]};
        }
        WindowedGame game(GAME_PROGRAM, {"--fullscreen"}, screen);
        playIntoARun(game, places);
    }
}

// The loops of the intro are loaded whatever the switches, and also while the window is in the background.
TEST(Window, SoundsThatAreDamagedAfterTheStartFallSilentAndTheGameGoesOn) {
    const Places places = findButtons();
    const Installation installation;
    WindowedGame game(installation.program("brisvale"));
    game.waitForLog("Waiting for a login");
    for (const char* sound : {"Snd_Tucan_Walk", "Snd_Atmo"}) {
        installation.replace(fmt::format("sounds/{}.ogg", sound), "not a sound");
    }
    game.fillIn(places.at("input"), "Ada");
    game.waitForLog("Changing to screen 0");
    game.click(places.at("quickStart"));
    game.click(places.at("BtnPlayWithoutTeam"));
    game.waitForLog("sounds/Snd_Tucan_Walk.ogg: not an Ogg Vorbis sound");
    game.waitForLog("sounds/Snd_Atmo.ogg: not an Ogg Vorbis sound");
    game.click(places.at("BtnSkip_GameScreen"));
    game.waitForLog("The run begins");
    game.expectACleanExit();
}

} // namespace
} // namespace brisvale::test
