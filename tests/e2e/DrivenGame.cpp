/*
 * Steers a game in a child process by lines of text: each command is one line, and its answer is
 * one line of JSON. `send` keeps the answer as the state, and the questions about the screen read
 * that state, so they tell how things stood after the last command that succeeded. Waiting means
 * running a few frames, letting the network settle and looking again, with the time limit counted
 * in frames. The longer errands are chains of presses and waits, and each needs the screen on
 * which its first button appears.
 */
#include "e2e/DrivenGame.h"

#include "platform/core/Error.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brisvale::test {
namespace {

/// Between two looks at the screen.
constexpr int GLANCE_FRAMES = 6;

// Looks for "--size" as a word of its own. The caller's options come last, after the defaults.
std::vector<std::string> driveCommand(const std::string& program, const TemporaryFolder& home,
                                      const std::vector<std::string>& options) {
    std::vector<std::string> command{program, "--data-home", home.path()};
    if (std::ranges::find(options, "--size") == options.end()) {
        command.insert(command.end(), {"--size", "1280x720"});
    }
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

/// What the tutorial's hint asks for; empty where running on is enough.
std::string gestureFor(const std::string& hint, bool onTheFloor) {
    // The points suit the screen of 1280 x 720, whose middle is 640, 360. Only "jumpDown" depends
    // on where the runner is: a tap on the floor, a swipe in the air.
    const std::string tap = "tap 640 360";
    const std::map<std::string, std::string> gestures{{"Jump", tap},
                                                      {"doubleJump", tap},
                                                      {"jumpDown", onTheFloor ? tap : "swipe 640 200 640 500"},
                                                      {"boost", "swipe 400 360 900 360"},
                                                      {"dashThrough", "swipe 400 360 900 360"},
                                                      {"special2", "swipe 640 500 640 200"},
                                                      {"special1", "swipe 900 360 400 360"}};
    return gestures.contains(hint) ? gestures.at(hint) : "";
}

} // namespace

DrivenGame::DrivenGame(const TemporaryFolder& home, const std::vector<std::string>& options,
                       const std::vector<std::string>& environment, const std::string& program)
    : _program({driveCommand(program, home, options), environment}) {
    // Fills the state, so that questions such as `offers` have an answer to read right after
    // construction.
    frames(1);
}

DrivenGame::~DrivenGame() {
    // Records a failure instead of throwing, because an exception that leaves a destructor ends
    // the whole test program.
    EXPECT_EQ(_program.finish(), 0);
}

// Leaves the state alone, so an error or a side question does not replace what the last `send`
// saw. No line at all means that the game's output has ended.
DrivenGame::Json DrivenGame::ask(const std::string& command) {
    _program.writeLine(command);
    const std::optional<std::string> answer = _program.readLine();
    if (!answer) {
        throw Error("the game ended at \"{}\", after {}", command, _state.dump());
    }
    return Json::parse(*answer);
}

void DrivenGame::send(const std::string& command) {
    Json answer = ask(command);
    if (answer.contains("error")) {
        throw Error("\"{}\" failed with {}, after {}", command, answer.dump(), _state.dump());
    }
    // Stored after the check, so the message above still shows the state from before the failed
    // command.
    _state = std::move(answer);
}

void DrivenGame::frames(int count) {
    send(fmt::format("frames {}", count));
}

void DrivenGame::press(const std::string& button) {
    waitFor(button, [&] { return offers(button); });
    send("press " + button);
    send("settle");
}

void DrivenGame::waitFor(const std::string& what, const std::function<bool()>& done, int maxSeconds) {
    // The condition is tested first, so nothing runs when it holds already. The limit counts the
    // frames asked for here at 60 a second, not real time: with 60 seconds it gives up after 3606
    // frames, the first multiple of 6 above 3600.
    for (int passed = 0; !done(); passed += GLANCE_FRAMES) {
        if (passed > 60 * maxSeconds) {
            throw Error("waited in vain for {}, and saw {}", what, _state.dump());
        }
        frames(GLANCE_FRAMES);
        send("settle");
    }
}

void DrivenGame::waitUntilAt(const std::string& wanted) {
    waitFor(wanted, [&] { return place() == wanted; });
}

std::string DrivenGame::place() const {
    return _state[_state["screen"] == "game" ? "phase" : "screen"];
}

bool DrivenGame::shows(const std::string& text) const {
    return timesShown(text) > 0;
}

int DrivenGame::timesShown(const std::string& text) const {
    const Json& texts = _state["texts"];
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

std::string DrivenGame::textAfter(const std::string& text) const {
    const std::vector<std::string> texts = _state["texts"];
    // Searches from the back, since later texts are drawn on top. In "Best so far", "12m", "Best
    // so far", "40m" it finds the second label, and the step back in reverse order leads to "40m".
    // A label that is the very last text has no value and throws.
    const auto found = std::find(texts.rbegin(), texts.rend(), text);
    if (found == texts.rend() || found == texts.rbegin()) {
        throw Error("nothing follows \"{}\" in {}", text, _state.dump());
    }
    return *std::prev(found);
}

void DrivenGame::logIn(const std::string& name) {
    press("input");
    send("type " + name);
    press("accept");
    waitUntilAt("main");
}

void DrivenGame::logInThroughTheSocialNetwork(const std::string& name) {
    press("socialLogin");
    press("socialName");
    send("type " + name);
    send("key enter");
    waitUntilAt("main");
}

void DrivenGame::pickFirstClub() {
    // The window slides in, and out again once the choice has been shown.
    frames(60);
    // Sent directly, without the wait of `press`, so the club must be on offer after the 60 frames
    // above.
    send("press club2");
    send("settle");
    frames(180);
}

void DrivenGame::startRun(const std::string& button) {
    press(button);
    // Decided by the state that `press` left after settling. The question about the team does not
    // come up in every case.
    if (offers("BtnPlayWithoutTeam")) {
        press("BtnPlayWithoutTeam");
    }
    waitUntilAt("intro");
    press("BtnSkip_GameScreen");
}

void DrivenGame::followTheTutorial() {
    constexpr int FLOOR_LEVEL = 1380;
    waitFor(
        "the end of the tutorial",
        [this] {
            // The sum is the runner's lower edge, with 20 units of tolerance: y 1300 and h 64 give
            // 1364, which is at least 1360 and counts as on the floor.
            const bool onTheFloor = runner("y") + runner("h") >= FLOOR_LEVEL - 20;
            // The condition acts as well as looks: each call makes at most one gesture and then
            // runs 20 frames, which `waitFor` does not count towards its limit. The distance is
            // read afterwards, from the newest state.
            if (const std::string gesture = gestureFor(_state["tutorial"], onTheFloor); !gesture.empty()) {
                send(gesture);
                frames(20);
            }
            return runner("distance") > 0;
        },
        300);
}

void DrivenGame::surrender() {
    press("BtnPause_GameScreen");
    press("BtnSurrender_GameScreen");
    waitFor("the end of the run", [this] { return _state["screen"] != "game"; });
}

void markTutorialPlayed(const TemporaryFolder& home) {
    // The storage is a temporary object and gone at the end of the statement, so this process no
    // longer has the home open when a game starts on it.
    Storage(home.path()).store("tutPlayed").save("tutorial", true);
}

} // namespace brisvale::test
