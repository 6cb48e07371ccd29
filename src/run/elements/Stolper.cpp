/*
 * Finds the obstacle's record by its picture name, takes the fit and the destruction clip from the
 * configuration, and breaks at the first touch; the boost decides only the sound and the reaction.
 */
#include "run/elements/Stolper.h"

#include "assets/GameConfig.h"

namespace brisvale {
namespace {

std::string nameOf(int number) {
    return fmt::format("Lvl1_Stolper_{}", number);
}

} // namespace

Stolper::Stolper(int number) : Stolper(number, GameConfig::inst().STUMBLES.at(nameOf(number))) {}

Stolper::Stolper(int number, const StolperInfo& info)
    : InteractionElement(ElementKind::STOLPER, number, nameOf(number), info.animated), _destructionY(info.yDestOffSet) {
    setFit(fitOf(textureName()));
    setDestruction(info.destructionAni);
}

Reaction Stolper::checkReaction(const Contact& runner) {
    if (!touches(runner)) {
        return Reaction::NONE;
    }
    // From here on `touches` is false until `reset`, so one obstacle trips the runner once.
    startDestruction(_destructionY);
    playSound(runner.boosting ? "Snd_ObjectDestroyed" : "Snd_ObjectHit");
    return runner.boosting ? Reaction::DESTROYED : Reaction::STOLPERED;
}

} // namespace brisvale
