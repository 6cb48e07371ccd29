#pragma once

#include "account/WebServiceManager.h"
#include "kit/KitServices.h"
#include "platform/display/TextField.h"
#include "run/RunServices.h"
#include "screens/DialogManager.h"
#include "screens/GameContainer.h"
#include "screens/MenuServices.h"
#include "screens/ScriptedService.h"
#include "services/DeviceServices.h"
#include "standins/device/LocalDeviceSdks.h"
#include "standins/device/LocalPush.h"
#include "standins/device/LocalSocialSdk.h"
#include "standins/device/webview/LocalWebViews.h"
#include "support/TestDisplay.h"

#include <gmock/gmock.h>

namespace brisvale::test {

using Lines = std::vector<std::string>;

/// The menus with the real art and all that they stand on, over a scripted ranking service.
class MenuGame : public TestDisplay {
public:
    explicit MenuGame(const TestOptions& options = {});
    ~MenuGame() override;

    /// Logs in and shows the main screen.
    void enter();
    /// Shows the screen, and gives the service time to answer.
    void go(int state);
    /// Taps the middle of the visible node of that name, and gives the service time to answer.
    void press(std::string_view name);
    using TestDisplay::press;

    /// Null unless such a node is on a stage and not hidden.
    Node* visible(std::string_view name);
    /// Of everything that is not hidden, in the order of drawing.
    Lines texts();
    static Lines textsOf(const Node& node);
    double progress(std::string_view achievement);

    ScriptedService service{scheduler};
    Platform scripted{{scheduler, random, files, settings, storage, service, audio, device}};
    KitServices kit{scripted, display};
    RunServices run{scripted, display};
    standins::LocalDeviceSdks sdks{scripted, display};
    standins::LocalSocialSdk social{scripted, display};
    standins::LocalPush push{scheduler};
    standins::LocalWebViews webViews{scripted, display};
    DeviceServices services{
        scripted, kit.sound, display.scene(), {sdks.analytics, sdks.banners, sdks.interstitials, sdks.games}, "1.0"};
    LoginEventHub hub;
    std::optional<WebServiceManager> account;
    DialogManager dialogs{scheduler};
    MenuServices menus{display, webViews};
    std::shared_ptr<GameContainer> host;

private:
    Handle _clubList;
};

class MenuTest : public testing::Test, public MenuGame {};

} // namespace brisvale::test
