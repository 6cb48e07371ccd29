#include "run/runner/RunnerBody.h"

#include "platform/display/Display.h"
#include "run/RunServices.h"

namespace brisvale {

RunnerBody::RunnerBody(RunServices& services)
    : sprite(services.assets, services.config, services.display.scene().animationClock()),
      _scene(services.display.scene()) {}

void RunnerBody::show(std::string_view clip) {
    special1 = special2 = false;
    if (died) {
        return;
    }
    // A stumble ends with its clip, so one whose clip is replaced would otherwise never end.
    stumbling = stumbling && clip == RunnerAnimation::STUMBLE;
    sprite.play(clip, mapMove);
}

void RunnerBody::announce(EventType<> event) const {
    if (events) {
        _scene.dispatch(event);
    }
}

} // namespace brisvale
