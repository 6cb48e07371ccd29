/*
 * Lays a spinner over a white ground of a player row's size, so that it fits in among the rows.
 */
#include "screens/tables/LoadingListItem.h"

#include "platform/display/TextureClip.h"
#include "screens/MenuStyle.h"
#include "screens/tables/PlayerListItem.h"
#include "screens/tables/TableParts.h"

namespace brisvale {

LoadingListItem::LoadingListItem() {
    add<Quad>(PlayerListItem::WIDTH, table::ROW_HEIGHT, menu::WHITE);
    const auto spinner = add<TextureClip>(menu::frames("loady"), 24);
    // With the pivot in its middle, the position below centres the clip.
    spinner->centerPivot();
    spinner->setPosition(PlayerListItem::WIDTH / 2, table::ROW_HEIGHT / 2);
    spinner->setAlpha(0.7);
    spinner->play();
}

} // namespace brisvale
