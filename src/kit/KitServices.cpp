/*
 * Builds the sound and text services, then registers BtnBase and a text localizer with the
 * display's layouts. The localizer looks up LocalizedTextGame::inst() at each call, so an instance
 * must exist whenever a layout text is built.
 */
#include "kit/KitServices.h"

#include "kit/text/LocalizedTextClip.h"
#include "platform/display/Display.h"
#include "platform/display/Layouts.h"

namespace brisvale {

KitServices::KitServices(Platform& platform, Display& display) : sound(platform), texts(platform) {
    display.layouts().registerClass<BtnBase>("BtnBase");
    display.layouts().setLocalizer([](std::string_view id, std::shared_ptr<TextField> field) {
        return std::make_shared<LocalizedTextClip>(LocalizedTextGame::inst(), std::string(id), std::move(field));
    });
}

} // namespace brisvale
