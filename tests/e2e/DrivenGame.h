#pragma once

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace brisvale::test {

/// A player at the `brisvale-drive` program, who knows only what its answers tell. A step that fails throws an `Error`
/// with the last answer. The program must end cleanly when the object goes.
class DrivenGame final {
public:
    using Json = nlohmann::json;

    /// `program` is that of the build unless another installation is named. The screen is 1280 x 720 unless `options`
    /// give a `--size`.
    explicit DrivenGame(const TemporaryFolder& home, const std::vector<std::string>& options = {},
                        const std::vector<std::string>& environment = {}, const std::string& program = DRIVE_PROGRAM);
    ~DrivenGame();

    /// The answer, be it an error.
    Json ask(const std::string& command);
    void send(const std::string& command);
    void frames(int count);
    /// Waits until it can be reached, presses it, and lets what it asked of the network arrive.
    void press(const std::string& button);
    void waitFor(const std::string& what, const std::function<bool()>& done, int maxSeconds = 60);
    /// For a screen, or for a phase of the game screen.
    void waitUntilAt(const std::string& place);

    const Json& state() const { return _state; }
    pid_t pid() const { return _program.pid(); }
    /// The phase on the game screen, and the screen anywhere else.
    std::string place() const;
    bool offers(const std::string& button) const { return _state["buttons"].contains(button); }
    bool shows(const std::string& text) const;
    /// How many texts are exactly this one.
    int timesShown(const std::string& text) const;
    /// What is drawn next after the topmost such text: the value that goes with a label.
    std::string textAfter(const std::string& text) const;
    int runner(const std::string& field) const { return _state["runner"][field]; }

    // Whole errands

    /// From the launch screen to the main screen.
    void logIn(const std::string& name);
    void logInThroughTheSocialNetwork(const std::string& name);
    /// Picks the club at the top of the open club selection.
    void pickFirstClub();
    /// From a button that starts a run until the runner is off.
    void startRun(const std::string& button);
    void followTheTutorial();
    /// Gives up, and waits for the run's end.
    void surrender();

private:
    ChildProcess _program;
    Json _state;
};

/// Makes the data home that of somebody who has been through the tutorial.
void markTutorialPlayed(const TemporaryFolder& home);

} // namespace brisvale::test
