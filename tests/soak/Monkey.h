#pragma once

#include "soak/Dice.h"
#include "soak/Handset.h"

namespace brisvale::test {

/// Works the game at random and waits for nothing, while the service comes and goes. Now and then, and at the end, it
/// hands over to a sensible player, who must be able to get to the main screen and start a run.
class Monkey final {
public:
    /// The seed also decides the screen's size, the language, and whether there are adverts and a tutorial.
    explicit Monkey(std::uint64_t seed);

    /// For at least that many frames. Throws an `Error` at the first fault.
    void play(int frames);

    const Handset& handset() const { return _handset; }

private:
    struct Habit;

    void act();
    void pause();
    void handOver();

    void pressAButton();
    void tap();
    void swipe();
    void holdAFinger();
    void liftFingers();
    void type();
    void pressAKey();
    void visitTheBackground();
    void changeTheMood();
    void draw();

    void fillIn(const std::string& field);
    /// With nothing open over it.
    bool inARun() const;
    Point anywhere();

    Dice _dice;
    Handset _handset;
    /// As of the start of the present act.
    drive::GameState _seen;
};

} // namespace brisvale::test
