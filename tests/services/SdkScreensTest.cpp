#include "kit/KitTest.h"
#include "platform/display/Layouts.h"
#include "services/DeviceServices.h"
#include "standins/device/LocalDeviceSdks.h"

namespace brisvale::test {
namespace {

/// The screens that the stand-ins for the games service and the advertising networks lay over the game.
class SdkScreens : public KitTest {
protected:
    SdkScreens() {
        const TexturePtr blank = Texture::fromBitmap(Bitmap(300, 300));
        // Each texture name yields the same blank bitmap, so the layouts need no image files.
        display.layouts().setTextureSource(
            {[blank](std::string_view) { return blank; }, [blank](std::string_view) { return TextureVector{blank}; }});
        display.layouts().registerClass<BtnBase>("BtnBaseClickSound");
        _services.games.init();
    }

    bool covered() { return display.classic().numChildren() > 0; }
    // Needs something on the display: it takes the last child of the first layer, and the cast
    // throws if that is no `LayoutClip`.
    LayoutClip& screen() { return dynamic_cast<LayoutClip&>(*display.classic().children().at(0)->children().back()); }

    standins::LocalDeviceSdks _sdks{platform, display};
    // Must stay below `_sdks`, because members are built in the order of declaration and this one
    // is given parts of it.
    DeviceServices _services{
        platform, _kit.sound, display.scene(), {_sdks.analytics, _sdks.banners, _sdks.interstitials, _sdks.games}, "1"};
};

TEST_F(SdkScreens, TheAchievementListShowsWhatIsUnlockedAndKeepsTheBackKeyToItself) {
    int heardByTheGame = 0;
    const Handle keys = device.keyPressed.connect([&](DeviceKey) { ++heardByTheGame; });
    const auto look = [&](std::string_view badge) { return screen().part<LayoutClip>(badge)->currentLabel(); };
    // A progress of 1200 is enough for the first achievement but not for the second.
    _services.achievements.setProgress("run1000", 1200);
    _services.achievements.setProgress("run2500", 1200);

    _services.achievements.showAchievement();
    EXPECT_EQ(look("run1000"), "unlocked");
    EXPECT_EQ(look("run2500"), "locked");

    device.pressKey(DeviceKey::Back);
    EXPECT_FALSE(covered());
    // The listener was connected before the list opened, yet the first Back only closes the list.
    EXPECT_EQ(heardByTheGame, 0);
    device.pressKey(DeviceKey::Back);
    EXPECT_EQ(heardByTheGame, 1);
}

TEST_F(SdkScreens, APlaceholderAdvertIsDismissedByItsButtonOrTheBackKey) {
    standins::PlaceholderBannerNetwork network(device, display, true);
    AdvertisementManager advertising(platform, _kit.sound, display.scene(), network, _sdks.interstitials);
    advertising.initAdMob();

    // Functions, because the close button can be looked up only once the loop has shown an advert.
    const std::vector<std::function<void()>> ways{[&] { press(*screen().part("close")); },
                                                  [&] { device.pressKey(DeviceKey::Back); }};
    for (const auto& dismiss : ways) {
        int dismissals = 0;
        const Handle shown = advertising.showInterstitial([&] { ++dismissals; });
        EXPECT_TRUE(_kit.sound.mute());
        dismiss();
        EXPECT_EQ(dismissals, 1);
        EXPECT_FALSE(_kit.sound.mute());
        EXPECT_FALSE(covered());
    }
}

} // namespace
} // namespace brisvale::test
