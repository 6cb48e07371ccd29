#include "screens/Progress_Spinner.h"

#include "account/WebServiceManager.h"
#include "platform/display/Stage.h"

namespace brisvale {

Progress_Spinner::Progress_Spinner() : BasicScreen("Progress_Spinner") {
    setTouchable(false);
}

void Progress_Spinner::onAddedToStage() {
    LayoutClip::onAddedToStage(); // NOLINT(bugprone-parent-virtual-call): the base would clear the menu layer.
    if (!ready()) {
        WebServiceManager::inst().registerStage(*stage());
        alignClip();
    }
}

} // namespace brisvale
