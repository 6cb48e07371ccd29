/*
 * Works a `Handset` with acts drawn at random until enough frames have gone by. Each act takes one
 * look at the game, draws a habit by odds that depend on whether a run is on, and then lets some
 * frames pass. A game that asks to exit is quit and launched again. Now and then a
 * `SensiblePlayer` takes over, and what it throws ends the play.
 */
#include "soak/Monkey.h"

#include "soak/Journal.h"
#include "soak/SensiblePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brisvale::test {
namespace {

constexpr int SECOND = Scheduler::FRAME_RATE;
constexpr int ACTS_BETWEEN_HANDOVERS = 250;

Handset::Model modelFor(std::uint64_t seed) {
    constexpr std::array<std::pair<int, int>, 5> SIZES{
        {{1280, 720}, {800, 480}, {1024, 768}, {2400, 1080}, {2048, 1536}}};
    // The game has no Turkish texts.
    constexpr std::array LANGUAGES{"en", "de", "ru", "es", "fr", "it", "tr"};
    // Seed 9, for example, gives 2048 by 1536, Russian, no adverts and a tutorial still to be
    // played. As 5, 7, 2 and 3 share no factor, the combinations repeat only after 210 seeds.
    const auto [width, height] = SIZES[seed % SIZES.size()];
    return {.width = width,
            .height = height,
            .language = LANGUAGES[seed % LANGUAGES.size()],
            .adverts = seed % 2 == 0,
            .tutorialPlayed = seed % 3 != 0};
}

} // namespace

/// Something that a monkey does, and how many times in a hundred.
struct Monkey::Habit {
    // A pointer to a member, so that the table in `act` can hold methods. Each of the two columns
    // there has to add up to 100, or some rolls would do nothing or some habits would never get
    // their turn.
    void (Monkey::*act)();
    int inAMenu;
    int inARun;
};

Monkey::Monkey(std::uint64_t seed) : _dice(seed), _handset(modelFor(seed), seed) {}

void Monkey::play(int frames) {
    _handset.launch();
    while (_handset.frameCount() < frames) {
        act();
        if (_handset.exitRequested()) {
            _handset.quit();
            _handset.launch();
        } else if (_dice.oneIn(ACTS_BETWEEN_HANDOVERS)) {
            handOver();
        }
    }
    handOver();
    _handset.quit();
}

void Monkey::act() {
    static constexpr std::array HABITS{Habit{&Monkey::pressAButton, 47, 2}, Habit{&Monkey::tap, 10, 48},
                                       Habit{&Monkey::swipe, 10, 32},       Habit{&Monkey::holdAFinger, 9, 6},
                                       Habit{&Monkey::liftFingers, 8, 6},   Habit{&Monkey::type, 3, 1},
                                       Habit{&Monkey::pressAKey, 5, 2},     Habit{&Monkey::visitTheBackground, 4, 1},
                                       Habit{&Monkey::changeTheMood, 3, 1}, Habit{&Monkey::draw, 1, 1}};
    _seen = _handset.look();
    int roll = _dice.below(100);
    // Takes off each habit's share until the roll drops below zero. A roll of 50 in a menu goes to
    // 3 and then -7, which is a tap; in a run it goes to 48, 0 and -32, which is a swipe.
    for (const Habit& habit : HABITS) {
        roll -= inARun() ? habit.inARun : habit.inAMenu;
        if (roll < 0) {
            (this->*habit.act)();
            break;
        }
    }
    // A game that wants to exit gets no more frames; `play` quits it next.
    if (!_handset.exitRequested()) {
        pause();
    }
}

// Mostly too short for anything to finish, which is where the faults are.
void Monkey::pause() {
    // Two times in three that is fewer than three frames, possibly none.
    _handset.frames(_dice.below(_dice.oneIn(3) ? SECOND : 3));
    if (_dice.oneIn(4)) {
        _handset.settle();
    }
}

void Monkey::handOver() {
    journal::note("a sensible player takes over");
    // A finger that `holdAFinger` left down would otherwise get in the sensible player's way.
    _handset.liftFingers();
    // `play` has dealt with earlier requests to exit, so this one comes from lifting the fingers.
    if (_handset.exitRequested()) {
        _handset.quit();
        _handset.launch();
    }
    SensiblePlayer player(_handset);
    player.goHome();
    player.startRun();
    // Or the monkey would spend most of its life in runs.
    if (!_dice.oneIn(3)) {
        player.goHome();
    }
    journal::note("the monkey is back");
}

void Monkey::pressAButton() {
    if (_seen.buttons.empty()) {
        return;
    }
    // Of two, the one that it knows less, or it would seldom get to the far corners.
    const std::string& one = _dice.pick(_seen.buttons).first;
    const std::string& other = _dice.pick(_seen.buttons).first;
    // Both picks may be the same button, and on a tie the first one wins.
    const std::string& button = _handset.presses(_seen, one) <= _handset.presses(_seen, other) ? one : other;
    // Leaving the game costs a whole start.
    if (button == "btnConfirm" && !_dice.oneIn(4)) {
        return;
    }
    _handset.press(_seen, button);
    fillIn(button);
}

// Chance alone would never get past a login.
void Monkey::fillIn(const std::string& field) {
    if (field == "input" || field == "socialName") {
        type();
    } else if (field == "LoginInput" && _seen.buttons.contains("PWInput")) {
        // The press on the login field has just come before, so this text goes there. The password
        // field is then found by the look from before that press.
        _handset.type(MoodyService::LOGIN);
        _handset.press(_seen, "PWInput");
        _handset.type(MoodyService::PASSWORD);
    }
}

void Monkey::tap() {
    _handset.tap(anywhere());
}

void Monkey::swipe() {
    const Point from = anywhere();
    _handset.swipe(from, anywhere());
}

// The finger stays down through whatever comes next, be it another screen.
void Monkey::holdAFinger() {
    const int finger = _dice.below(3);
    const bool onAButton = !_seen.buttons.empty() && !inARun() && _dice.oneIn(2);
    _handset.hold(finger, onAButton ? _dice.pick(_seen.buttons).second : anywhere());
}

void Monkey::liftFingers() {
    _handset.liftFingers();
}

void Monkey::type() {
    const std::array<std::string, 8> texts{
        "Ada", "Bo 7", "Zoë Straße", "Ада 🦜", " ", "<a>&amp;'\"%s{}/../?x=1#", "\xFF\xC3", std::string(100, 'W')};
    _handset.type(_dice.pick(texts));
}

void Monkey::pressAKey() {
    constexpr std::array KEYS{&Handset::pressEnter, &Handset::pressBackspace, &Handset::pressBack};
    (_handset.*_dice.pick(KEYS))();
}

void Monkey::visitTheBackground() {
    _handset.setActive(false);
    // Frames go on while the game is inactive, so whatever is under way meets the background too.
    pause();
    _handset.setActive(true);
}

void Monkey::changeTheMood() {
    using enum MoodyService::Mood;
    // Repeats are weights: three in eight for a sound service, two in eight for a lying one.
    constexpr std::array MOODS{Sound, Sound, Sound, Gone, Overloaded, Babbling, Lying, Lying};
    const MoodyService::Mood mood = _dice.pick(MOODS);
    _handset.setMood(mood, _dice.below(1'000'000));
}

void Monkey::draw() {
    _handset.draw();
}

bool Monkey::inARun() const {
    // Something open over the run brings more buttons, and then the odds for menus apply.
    return _seen.phase == "running" && _seen.buttons.size() <= 1;
}

// A drag may leave the window.
Point Monkey::anywhere() {
    constexpr double BEYOND = 20;
    // For a side of 800 this gives whole numbers from -20 to about 820.
    const auto along = [this](int side) { return std::floor(_dice.upTo(side + 2 * BEYOND) - BEYOND); };
    return {along(_handset.model().width), along(_handset.model().height)};
}

} // namespace brisvale::test
