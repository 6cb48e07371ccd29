#include "screens/DialogManager.h"

#include "platform/core/Scheduler.h"
#include "screens/GameContainer.h"
#include "screens/Progress_Spinner.h"

namespace brisvale {

void DialogManager::showProgress(std::string_view /*title*/, std::string_view /*text*/) {
    // A change of screen takes the spinner down and empties it without telling us.
    if (!_spinner || _spinner->numChildren() == 0) {
        _spinner = std::make_shared<Progress_Spinner>();
    }
    GameContainer* host = GameContainer::instOrNull();
    if (host == nullptr) {
        return;
    }
    host->addChild(_spinner);
    _emergencyTimer = _scheduler.after(EMERGENCY_MS, [this] { dismissProgress(); });
}

void DialogManager::dismissProgress() {
    _emergencyTimer.cancel();
    if (const auto spinner = std::exchange(_spinner, nullptr)) {
        spinner->removeFromParent();
    }
}

} // namespace brisvale
