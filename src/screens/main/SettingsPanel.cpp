/*
 * Builds the whole column in the constructor: backdrop, title, sound switch in row 0 and four
 * buttons below it. Three buttons open a web page over the menus, and the last changes the screen.
 */
#include "screens/main/SettingsPanel.h"

#include "kit/buttons/BtnSoundScene.h"
#include "platform/Platform.h"
#include "platform/core/Settings.h"
#include "screens/Canvas.h"
#include "screens/GameContainer.h"
#include "screens/MenuStyle.h"
#include "screens/popups/WebView.h"

namespace brisvale {
namespace {

// Rows are 142 units apart: row 0 lies at y 520, row 1 at 662 and row 4 at 1088.
Point buttonPlace(int row) {
    return {50, 520.0 + 142 * row};
}

// The address is put together at the press, not when the panel is built. The setting's name is
// kept as a view, so it must outlive the button, as the literals below do.
std::function<void()> pageOpener(std::string_view setting, bool withTrackingRow = false) {
    return [setting, withTrackingRow] {
        const Settings& settings = Platform::inst().settings;
        WebView::inst().show(settings.text("partner.site") + settings.text(setting), withTrackingRow);
    };
}

} // namespace

SettingsPanel::SettingsPanel() {
    add<Quad>(800, canvas::HEIGHT, menu::WHITE, 0.6);
    add<Quad>(6, canvas::HEIGHT, menu::RED);
    menu::addText(*this, {50, 380, 500, 110}, menu::text("TEXT_SETTINGS"), menu::lettering(72));

    const auto sound =
        add<BtnSoundScene>(menu::frames("BtnSoundNew"), menu::makeText({116, 4, 354, 96}, {}, menu::lettering(42)));
    sound->setName("sound");
    sound->setPosition(buttonPlace(0).x, buttonPlace(0).y);
    sound->addStandardGlow({});
    // Shows the glow at once.
    sound->setActive(true);

    int row = 1;
    // Each call takes the next row, so the order of the calls below is the order on the screen.
    const auto addEntry = [&](std::string name, std::string_view textId, std::function<void()> onClick) {
        menu::addButton(*this, {.name = std::move(name),
                                .looks = "BtnDefault",
                                .at = buttonPlace(row++),
                                .label = menu::defaultLabel(textId),
                                .onClick = std::move(onClick)});
    };
    addEntry("privacy", "TEXT_DATA", pageOpener("pages.privacy", true));
    addEntry("terms", "TEXT_CONDITIONS", pageOpener("pages.terms"));
    addEntry("legalNotice", "TEXT_LEGAL_NOTICE", pageOpener("pages.legalNotice"));
    addEntry("help", "TEXT_HELP", [] { GameContainer::inst().gotoScreen(GameContainer::GAME_HELPSCREEN); });
}

} // namespace brisvale
