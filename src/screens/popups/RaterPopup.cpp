/*
 * Passes a wish to rate on to the rater service, and refreshes the rating box on closing.
 */
#include "screens/popups/RaterPopup.h"

#include "screens/MenuServices.h"
#include "screens/main/RatingBox.h"
#include "services/ApplicationRaterManager.h"

namespace brisvale {

RaterPopup::RaterPopup() : PopupBase("RaterPopup") {
    onClick("btnLater", [this] { close(); });
    onClick("btnRate", [this] {
        // Comes before close(), whose update of the box asks conditionsMet() again.
        ApplicationRaterManager::inst().triggerRating();
        close();
    });
}

void RaterPopup::show() {
    MenuServices::inst().single<RaterPopup>()->open();
}

// Overrides the base's close(), so "btnClose" ends here too.
void RaterPopup::close() {
    PopupBase::close();
    if (RatingBox* box = RatingBox::instOrNull()) {
        box->update();
    }
}

} // namespace brisvale
