// Plays the game from its first start, and films a stretch of the run. The same options give the same pictures.

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "players/Autopilot.h"
#include "players/TestRun.h"
#include "players/TutorialPlayer.h"

namespace brisvale::test {
namespace {

using drive::GameState;

// Frames in a second of game time. wait() turns seconds into frames with it, and playFrame() tells
// the player that 1/60 s has passed. Changing it changes both, and the limit in playUpTo() too.
constexpr int SECOND = 60;

struct Shoot {
    std::string folder;
    std::uint64_t seed = 1;
    int fromMetres = 0;
    int pictures = 1;
};

// Drives one game from the login to the main menu. The steps of work() depend on their order:
// press() can find a button only once the step before has brought up its screen.
class Photographer final {
public:
    Photographer(const GameOptions& options, Shoot shoot) : _game(options, shoot.seed), _shoot(std::move(shoot)) {}

    void work() {
        logIn();
        learnToRun();
        film();
        press("BtnPause_GameScreen");
        press("BtnSurrender_GameScreen");
        press("BtnMainMenu_ResultScreen");
        wait(3);
        _game.shot(_shoot.folder + "/main.png");
    }

private:
    void logIn() {
        press("input");
        _game.type("Marlene");
        press("accept");
        press("chooseClub");
        press("club2");
    }

    // The pupil plays until the distance reads at least 1, so film() takes over a run that is
    // already under way.
    void learnToRun() {
        press("quickStart");
        press("BtnSkip_GameScreen");
        TutorialPlayer pupil;
        playUpTo(pupil, 1);
    }

    /// Thirty pictures a second.
    void film() {
        // A taunt brings the fans into the picture.
        perform(_game.headless.display, Gesture::SwipeLeft);
        Autopilot pilot;
        // With the default of 0 metres this returns at once, since learnToRun() has already passed
        // that mark.
        playUpTo(pilot, _shoot.fromMetres);
        // The picture is taken before the two frames are played, so run000.png shows the place
        // where playUpTo() stopped. Two frames of 1/60 s make the thirty pictures a second.
        for (int picture = 0; picture < _shoot.pictures; ++picture) {
            _game.shot(fmt::format("{}/run{:03}.png", _shoot.folder, picture));
            playFrame(pilot);
            playFrame(pilot);
        }
    }

    void playUpTo(Player& player, int metres) {
        for (int frame = 0; PlayField::inst().actDistance() < metres; ++frame) {
            // 3600 * 60 is 216,000 frames, an hour of game time. Without this limit a runner that
            // makes no headway would keep the loop going for good.
            if (frame > 3600 * SECOND) {
                throw Error("the runner is stuck at {} m", PlayField::inst().actDistance());
            }
            playFrame(player);
        }
    }

    void playFrame(Player& player) {
        _game.frames(1);
        PlayField& field = PlayField::inst();
        // Checked before the player is asked for a move, so a death ends the shoot with an error
        // instead of filling the rest of the film with it.
        if (field.runner()->died()) {
            throw Error("the runner died at {} m: try another seed", field.actDistance());
        }
        if (const std::optional<Gesture> gesture = player.play(look(field), 1.0 / SECOND)) {
            perform(_game.headless.display, *gesture);
        }
    }

    /// Waits for the button, and for whatever brings it to come to rest.
    void press(const std::string& button) {
        if (!_game.runUntil([&](const GameState& state) { return state.buttons.contains(button); })) {
            throw Error("the game never offered {}", button);
        }
        wait(1);
        _game.press(button);
    }

    void wait(int seconds) {
        // The condition is never met, so the run goes on until its limit is used up: wait(3)
        // passes 180.
        _game.runUntil([](const GameState&) { return false; }, seconds * SECOND);
    }

    drive::Driver _game;
    Shoot _shoot;
};

} // namespace
} // namespace brisvale::test

int main(int argc, char** argv) {
    using namespace brisvale;

    CommandLine commandLine("brisvale-photographer", "Writes run000.png, run001.png, ... and main.png.");
    test::Shoot shoot;
    CLI::App& parser = commandLine.parser();
    parser.add_option("--out", shoot.folder, "Where the pictures go")->type_name("DIR")->required();
    parser.add_option("--seed", shoot.seed, "Decides all that is left to chance");
    parser.add_option("--from", shoot.fromMetres, "Where in the run the film begins")->type_name("METRES");
    parser.add_option("--pictures", shoot.pictures, "How many it has, at thirty a second");

    // The options come by value because they are changed here. The shoot is taken by reference:
    // its fields are bound to the parser above and are read when the callback runs.
    return commandLine.run(argc, argv, [&](GameOptions options) {
        // A first start every time, which leaves the player's own data alone.
        options.platform.dataHome.clear();
        test::Photographer(options, shoot).work();
    });
}
