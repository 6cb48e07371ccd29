/*
 * Binds the layout name "ClubSelectionItem" to its class as the services are made, before `single`
 * can build any table.
 */
#include "screens/MenuServices.h"

#include "platform/display/Display.h"
#include "platform/display/Layouts.h"
#include "screens/tables/ClubSelectionItem.h"

namespace brisvale {

MenuServices::MenuServices(Display& display, WebViewProvider& webViews) : webView(webViews) {
    display.layouts().registerClass<ClubSelectionItem>("ClubSelectionItem");
}

} // namespace brisvale
