/*
 * Plays the countdown clip with its sounds and brings the runner to its start. Timers begun in the
 * constructor give the beeps and ready the runner, while the end of the clip may begin a last wait
 * that forces the start.
 */
#include "run/Countdown.h"

#include "kit/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/TextureClip.h"
#include "run/RunServices.h"
#include "run/runner/Runner.h"
#include "run/world/TutorialManager.h"

namespace brisvale {
namespace {

// Beeps come at 0, 900 and 1800 ms and Snd_GO at 2700 ms, so the runner is ready 200 ms before
// that last sound.
constexpr int BEEPS = 3;
constexpr double BEEP_INTERVAL_MS = 900;
constexpr double READY_AFTER_MS = 2500;
constexpr double PATIENCE_MS = 10'000;

} // namespace

Countdown::Countdown(RunServices& services, Node& layer, Runner& runner, TutorialManager& tutorial)
    : _services(services), _runner(runner), _tutorial(tutorial) {
    const Stage& scene = services.display.scene();
    TextureClip& clip = *layer.add<TextureClip>(services.assets.requireTextureVector("Countdown"), 25);
    clip.centerPivot();
    clip.setPosition(scene.stageWidth() / 2.0, scene.stageHeight() / 2.0);
    clip.setLoop(false);
    clip.play();
    _waits += clip.on(TextureClip::COMPLETE, [this, &clip] {
        clip.removeFromParent();
        onClipEnded();
    });

    Scheduler& scheduler = services.platform.scheduler;
    // This call comes before _beepTimer is set, so it must not be the one that cancels it; BEEPS
    // above zero ensures that.
    beep();
    _beepTimer = scheduler.every(BEEP_INTERVAL_MS, [this] { beep(); });
    _waits += scheduler.after(READY_AFTER_MS, [this] {
        _tutorial.setShowTutorial(TutorialManager::START_LABEL);
        _runner.readyForStart();
    });
}

void Countdown::beep() {
    if (++_beeps <= BEEPS) {
        SoundManager::inst().playSound("Snd_Countdown");
    } else {
        SoundManager::inst().playSound("Snd_GO");
        _beepTimer.cancel();
    }
}

void Countdown::onClipEnded() {
    if (_runner.running() || !_tutorial.done()) {
        return;
    }
    _tutorial.enforceShowTutorial(TutorialManager::START_LABEL);
    _waits += _services.platform.scheduler.after(PATIENCE_MS, [this] {
        // The run may have started during the wait.
        if (!_runner.running()) {
            _runner.enforceStart();
        }
    });
}

} // namespace brisvale
