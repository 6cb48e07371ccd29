/*
 * Takes a snapshot of the game and writes it as one line of JSON. `of` settles the screen's name
 * first, reads the phase and the run only if that name is "game", and then gathers texts and
 * buttons whatever the screen. The snapshot holds copies, so it stays usable while the game goes
 * on, and `toJson` works from it alone.
 */
#include "drive/GameState.h"

#include "app/TestGame.h"
#include "drive/Survey.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/InputField.h"
#include "run/PlayField.h"
#include "run/runner/Runner.h"
#include "run/world/MapManager.h"
#include "screens/GameContainer.h"
#include "screens/GameScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace brisvale::drive {
namespace {

using Json = nlohmann::ordered_json;

std::string screenName(const GameContainer& host) {
    switch (host.state()) {
    case GameContainer::GAME_MAINSCREEN:
        return "main";
    case GameContainer::GAME_RUNNING:
    // A tutorial counts as the game screen too. `of` and `toJson` compare with this very string to
    // decide whether there is a run to describe.
    case GameContainer::GAME_TUTORIAL:
        return "game";
    case GameContainer::GAME_RESULTSCREEN:
        return "result";
    case GameContainer::GAME_DISCONNECT:
        return "disconnect";
    case GameContainer::GAME_HELPSCREEN:
        return "help";
    case GameContainer::GAME_CREDITSSCREEN:
        return "credits";
    case GameContainer::GAME_RANKING:
        return "ranking";
    default:
        return "none";
    }
}

// Pausing hides the phase beneath it: a game paused during its intro is "paused".
std::string phaseName(const GameScreen& screen) {
    if (screen.paused()) {
        return "paused";
    }
    if (screen.phase() == GameScreen::Phase::Loading) {
        return "loading";
    }
    return screen.phase() == GameScreen::Phase::Intro ? "intro" : "running";
}

// Needs a play field that is initialised, since the runner and the map manager are dereferenced
// unchecked; `of` tests for that first.
void describeRun(const PlayField& playField, GameState& state) {
    const Runner& runner = *playField.runner();
    state.runner = {.box = runner.runnerAnimation().box(),
                    .distance = runner.distanceCount(),
                    .coins = runner.coinCount(),
                    .stunts = runner.stuntCount(),
                    .boost = runner.boostCount(),
                    .died = runner.died()};
    state.tutorial = playField.mapManager()->tutorialManager().showTutorial();
    for (const PieceView& piece : playField.mapManager()->pieces().view()) {
        state.pieces.push_back({std::string(kindName(piece.kind)), piece.box});
    }
}

std::string shownText(const TextField& field) {
    const auto* input = dynamic_cast<const InputField*>(&field);
    // A password is shown as stars, as many as `characterCount` returns, so the answer tells that
    // something was entered but not what.
    return input != nullptr && input->password() ? std::string(characterCount(field.text()), '*') : field.text();
}

void describePicture(Display& display, GameState& state) {
    forEachVisible(display, [&](Node& node, const Rect& area) {
        if (const auto* field = dynamic_cast<const TextField*>(&node); field != nullptr && !field->text().empty()) {
            state.texts.push_back(shownText(*field));
        }
        // Rounded down before the test, so that the pixel tested is the very one `toJson` prints:
        // a centre of (100.5, 40.5) is tested and reported as (100, 40).
        const Point middle{std::floor(area.center().x), std::floor(area.center().y)};
        if (node.isControl() && !node.name().empty() && reaches(display, middle, node)) {
            // If several reachable controls share a name, the last one drawn replaces the others,
            // the same choice that `Driver::press` makes.
            state.buttons[node.name()] = middle;
        }
    });
}

// Position and size are rounded separately, so a right edge may be off by one: x 0.4 and width
// 10.4 give 0 and 10, though the edge lies at 10.8.
void addBox(Json& json, const Rect& box) {
    json["x"] = toInt(std::round(box.x));
    json["y"] = toInt(std::round(box.y));
    json["w"] = toInt(std::round(box.width));
    json["h"] = toInt(std::round(box.height));
}

void addRun(Json& json, const GameState& state) {
    json["phase"] = state.phase;
    json["tutorial"] = state.tutorial;
    // Without a runner this stays null in the answer. An ordered object keeps its members in a
    // vector, so adding a key can move the others: fill the runner before "pieces" is added, as
    // the reference may dangle afterwards.
    Json& runner = json["runner"];
    if (state.runner) {
        addBox(runner, state.runner->box);
        runner["distance"] = state.runner->distance;
        runner["coins"] = state.runner->coins;
        runner["stunts"] = state.runner->stunts;
        runner["boost"] = state.runner->boost;
        runner["died"] = state.runner->died;
    }
    // Set to an array at once, so that a run without pieces gives [] and not null.
    Json& pieces = json["pieces"] = Json::array();
    for (const GameState::Piece& piece : state.pieces) {
        addBox(pieces.emplace_back(Json{{"kind", piece.kind}}), piece.box);
    }
}

} // namespace

GameState GameState::of(const TestGame& game, Display& display) {
    GameState state;
    // The launch screen takes precedence over the host's state; with neither, the screen stays
    // "none".
    if (game.launchScreen() != nullptr) {
        state.screen = "launch";
    } else if (const GameContainer* host = game.screenHost()) {
        state.screen = screenName(*host);
    }
    if (state.screen == "game") {
        state.phase = phaseName(GameScreen::inst());
        if (PlayField::inst().playFieldInit()) {
            describeRun(PlayField::inst(), state);
        }
    }
    describePicture(display, state);
    return state;
}

std::string GameState::toJson() const {
    Json json{{"screen", screen}};
    if (screen == "game") {
        addRun(json, *this);
    }
    // Starts as an object, so no buttons gives {}. It must be filled before "texts" is added,
    // which may move it.
    Json& places = json["buttons"] = Json::object();
    for (const auto& [name, middle] : buttons) {
        places[name] = {toInt(middle.x), toInt(middle.y)};
    }
    json["texts"] = texts;
    // A text may hold whatever bytes a service sent.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool GameState::shows(std::string_view text) const {
    // Compares whole texts: "Coins" does not match a field that reads "Coins 5".
    return std::ranges::find(texts, text) != texts.end();
}

} // namespace brisvale::drive
