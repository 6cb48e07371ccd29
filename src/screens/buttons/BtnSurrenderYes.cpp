/*
 * Runs the inherited click first, then dispatches SURRENDER on the parent, if there is one.
 */
#include "screens/buttons/BtnSurrenderYes.h"

namespace brisvale {

void BtnSurrenderYes::onClick() {
    BtnSurrender::onClick();
    if (parent() != nullptr) {
        parent()->dispatch(SURRENDER);
    }
}

} // namespace brisvale
