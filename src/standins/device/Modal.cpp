/*
 * Centres content on the stage, over a shade that is added first so that it lies beneath.
 */
#include "standins/device/Modal.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brisvale::standins {

void layOutModal(Node& root, const NodePtr& content, const Stage& stage, const Modal& modal) {
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    content->setPivot(modal.area.center().x, modal.area.center().y);
    content->setPosition(width / 2, height / 2);
    // The tighter side decides: an area of 1000 by 500 on a stage of 2000 by 800, with a share of
    // 0.5, is scaled by 0.5 * 1.6 = 0.8.
    content->setScale(modal.screenShare * std::min(width / modal.area.width, height / modal.area.height));
    root.add<Quad>(width, height, INK, modal.shadeAlpha);
    root.addChild(content);
}

} // namespace brisvale::standins
