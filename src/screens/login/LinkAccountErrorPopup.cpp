/*
 * Builds the refusal popup from its layout and a close button, and puts it straight into the scene
 * at a spot given in menu layer coordinates.
 */
#include "screens/login/LinkAccountErrorPopup.h"

#include "assets/Assets.h"
#include "kit/buttons/BtnBaseScene.h"
#include "platform/display/Display.h"
#include "run/PlayField.h"

namespace brisvale {

LinkAccountErrorPopup::LinkAccountErrorPopup(std::int32_t errorCode) : LayoutClip("LinkAccountErrorPopup") {
    // Any other code still opens the popup, but without the body text.
    part("txtBody")->setVisible(errorCode == ACCOUNT_ALREADY_USED);

    const auto close = add<BtnBaseScene>(Assets::inst().requireTextureVector("BtnClose"));
    close->setName("closeError");
    close->setPosition(706, 10);
    // Reaches from -30 to 90 on both axes, measured from the button's own corner.
    close->setCustomClickArea({-30, -30, 120, 120});
    close->setOnClick([this] { removeFromParent(); });
}

void LinkAccountErrorPopup::show(std::int32_t errorCode) {
    // The scene is a different parent from the menu layer, so the point is converted first.
    const Point corner = PlayField::menuLayer().localToGlobal({736, 311});
    Display::inst().scene().add<LinkAccountErrorPopup>(errorCode)->setPosition(corner.x, corner.y);
}

} // namespace brisvale
