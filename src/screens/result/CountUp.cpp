/*
 * Runs the phases as a chain of tweens, each of which starts the next on completion and hands on
 * the sum so far. One handle holds the running tween.
 */
#include "screens/result/CountUp.h"

#include "kit/sound/SoundManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Display.h"

namespace brisvale {

CountUp::CountUp(std::vector<Phase> phases, std::shared_ptr<TextField> total, std::function<void()> done)
    : _phases(std::move(phases)), _total(std::move(total)), _done(std::move(done)) {
    std::erase_if(_phases, [](const Phase& phase) { return phase.value == 0; });
    startPhase(0, 0);
}

void CountUp::startPhase(std::size_t index, double counted) {
    if (index == _phases.size()) {
        // With no phases left after the zeros are dropped, this runs inside the constructor,
        // before the caller holds the new object.
        _done();
        return;
    }
    _tween = Display::inst().scene().animationClock().start(
        {.seconds = _phases[index].seconds,
         .delay = _phases[index].delay,
         .ease = Ease::Out,
         .onUpdate = [this, index, counted](double progress) { show(_phases[index], counted, progress); },
         .onComplete = [this, index, counted] { startPhase(index + 1, counted + _phases[index].value); }});
}

// For a value of 200 on top of 50, a progress of 0.25 shows 150 left and a total of 100.
void CountUp::show(const Phase& phase, double counted, double progress) {
    const std::int32_t left = toInt((1 - progress) * phase.value);
    // Compares with the number on display, so the tick sounds when that number falls and not at
    // every frame.
    if (left < toInt(phase.text->text())) {
        SoundManager::inst().playSound("Snd_Counter");
    }
    phase.text->setText(std::to_string(left));
    _total->setText(std::to_string(toInt(counted + progress * phase.value)));
}

} // namespace brisvale
