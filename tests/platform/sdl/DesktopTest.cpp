/*
 * Drives a complete DesktopPlatform without a screen or a sound card: input is pushed into SDL's
 * queue, pages and sounds are loaded, and pixels, texts and callbacks are compared with what is
 * expected. Tests that need time to pass set up their callbacks first and then turn the frame loop
 * with run(), which ends when a callback or a quit event asks for it, or when an error comes out
 * of the loop. Damaged and missing files are put in place through host.files.substitute, so they
 * are met on the ordinary loading path.
 */
#include "platform/core/LogCapture.h"
#include "platform/display/AtlasManager.h"
#include "platform/display/Image.h"
#include "platform/display/InputField.h"
#include "platform/display/Quad.h"
#include "platform/display/atlas/TexturePage.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/OggFile.h"
#include "platform/sdl/Pictures.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace brisvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real platform, on SDL's off-screen window and with a sound driver that does not exist.
class Desktop : public testing::Test {
protected:
    // Called from the initialiser of `host`, so both hints are set before the platform is
    // constructed. The override priority makes them win over SDL_VIDEODRIVER and SDL_AUDIODRIVER
    // in the environment.
    static PlatformOptions options() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
        // The coordinates in the tests follow from this size: a finger at 0.75, 0.75 lands at
        // (240, 135).
        return {.width = 320, .height = 180};
    }

    // Hints belong to the process, not to the fixture: without the reset, the render driver that
    // one test forces would still hold for the next.
    ~Desktop() override { SDL_ResetHints(); }

    /// Runs the frame loop until somebody asks to exit.
    void run() {
        // Turns a loop that nobody ends into a failure with a message, where the whole test run
        // would otherwise hang.
        const Handle hang = host.scheduler.after(120'000, [] { throw Error("the frame loop did not end"); });
        host.run();
    }

    /// Several bands high, with a white frame at its foot.
    void substitutePage() {
        // May vanish when this method returns, since the substitutes hold the content that was
        // read from it.
        const TemporaryFolder folder;
        Bitmap page(2048, 2048);
        // Rows 2000 to 2047 in full width, opaque white in all four channels; row 2048 is one past
        // the last and only marks the end. As the frame lies in these rows, it shows white only
        // once the foot of the page has arrived.
        std::fill(page.at(0, 2000), page.at(0, 2048), 255);
        savePng(page, folder / "page.png");
        host.files.substitute("page.png", readFile(folder / "page.png"));
        host.files.substitute("page.xml",
                              R"(<atlas scale="1"><frame name="last" x="0" y="2000" w="48" h="48"/></atlas>)");
    }

    // Takes the event by value so that a caller can write it as a braced list; SDL copies it into
    // its queue, so the parameter's short life does no harm.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    // Declared first and therefore destroyed last: the handles let go of their connections while
    // the platform still exists.
    DesktopPlatform host{options()};
    Handles handles;
    std::vector<std::string> heard;
};

// The finger lands at (240, 135), inside the field of 100 by 50 that starts at (200, 100). The
// text typed afterwards goes to the field, and the backspace takes the last letter of "abc", which
// leaves "ab".
TEST_F(Desktop, EventsReachTheDisplayAndTheDevice) {
    const auto field = host.display.classic().add<InputField>(100, 50);
    field->setPosition(200, 100);
    handles += host.device.keyPressed.connect([&](DeviceKey) { heard.emplace_back("back"); });
    handles += host.device.deactivated.connect([&] { heard.emplace_back("deactivated"); });
    handles += field->on(Node::TOUCH, [&](const TouchEvent& touch) {
        heard.emplace_back(touch.phase == TouchEvent::Phase::Left ? "called off" : "touched");
    });
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.75F, .y = 0.75F}});
    push({.text = {.type = SDL_TEXTINPUT, .text = "abc"}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // SDL sends such repeats while a key is held down. "back" is expected once, so this event must
    // not be heard.
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    // The finger is still down at this point. Its touch has to end with the phase Left, and before
    // the device reports that it was deactivated.
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Ends run(), so it has to be the last event in the queue.
    push({.type = SDL_QUIT});
    run();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_THAT(heard, ElementsAre("touched", "back", "called off", "deactivated"));
}

// The page is queued twice. A report of 0.5 may or may not come first, but 1 has to come exactly
// once and last, since it is the report that ends the loop.
TEST_F(Desktop, PagesAreDecodedInTheBackgroundAndUploadedInBands) {
    substitutePage();
    AtlasManager atlases(host.display, 1);
    atlases.enqueue("page.png", "page.xml");
    atlases.enqueue("page.png", "page.xml");
    std::vector<double> reports;
    atlases.loadQueue([&](double progress) {
        reports.push_back(progress);
        if (progress == 1) {
            host.device.exit();
        }
    });
    run();
    EXPECT_THAT(reports, testing::AnyOf(ElementsAre(0.5, 1), ElementsAre(1)));

    // The texture already in hand has to be drawn from what was uploaded, so the damage must not
    // show in the pixel. The loadNow below has to read the file afresh and name it in its error.
    host.files.substitute("page.png", "damaged");
    host.display.scene().add<Image>(atlases.texture("last"));
    host.display.render();
    EXPECT_EQ(host.graphics.readPixels().colorAt(20, 20), 0xFFFFFFU);
    EXPECT_THAT([&] { atlases.loadNow("page.png", "page.xml"); }, ThrowsMessage<Error>(HasSubstr("page.png")));
}

// Puts the page on the scene as soon as it can be found, possibly before its last band is there.
// The pixel checked at the end comes from the foot of the page, the part that a page left
// incomplete would lack.
TEST_F(Desktop, APageThatIsDrawnWhileItLoadsIsWhole) {
    substitutePage();
    AtlasManager atlases(host.display, 1);
    atlases.enqueue("page.png", "page.xml");
    atlases.loadQueue([&](double) { host.device.exit(); });
    handles += host.scheduler.onFrame([&] {
        // Passes over frames in which the texture is still null or its page has no width yet. Each
        // later frame adds one more image on the same spot, which leaves the picture as it is.
        if (const TexturePtr last = atlases.texture("last"); last && last->page->width() > 0) {
            host.display.scene().add<Image>(last);
        }
    });
    run();
    host.display.render();
    EXPECT_EQ(host.graphics.readPixels().colorAt(20, 20), 0xFFFFFFU);
}

TEST_F(Desktop, APageThatIsCutShortEndsTheLoopWithItsName) {
    substitutePage();
    // Reads back the substitute that was just made, not a file of the game.
    const std::string png = host.files.read("page.png");
    // The first half keeps the PNG header, so the size can still be read and the fault only shows
    // while the pixels are decoded. The error then has to come out of run() on the test's own
    // thread.
    host.files.substitute("page.png", png.substr(0, png.size() / 2));
    AtlasManager atlases(host.display, 1);
    atlases.enqueue("page.png", "page.xml");
    atlases.loadQueue([&](double) { host.device.exit(); });
    EXPECT_THAT([&] { run(); }, ThrowsMessage<Error>(HasSubstr("page.png: not a readable picture")));
}

// The region starts at x = -10, so column c of the bitmap shows x = c - 10: column 505 shows 495,
// on the red quad, and column 5 shows -5, left of it. Row 280 lies below the quad's 100 rows and
// stays transparent. The width of 600.9 is cut to 600, still wider than the window's 320.
TEST_F(Desktop, ANodeIsDrawnIntoABitmapLargerThanTheWindowAndTheWindowIsUnharmed) {
    const auto quad = host.display.scene().add<Quad>(500, 100, 0xFF0000);
    quad->setPosition(100, 0);
    const Bitmap bitmap = host.display.drawToBitmap(*quad, {-10, 0, 600.9, 300});
    ASSERT_EQ(bitmap.width, 600);
    EXPECT_EQ(bitmap.colorAt(505, 20), 0xFF0000U);
    EXPECT_EQ(bitmap.at(505, 20)[3], 255);
    EXPECT_EQ(bitmap.at(5, 20)[3], 0);
    EXPECT_EQ(bitmap.at(505, 280)[3], 0);

    // A target or an offset left over from the bitmap would show here: the quad has to begin at x
    // = 100 again, red at 105 and background at 95.
    host.display.render();
    const Bitmap window = host.graphics.readPixels();
    EXPECT_EQ(window.colorAt(105, 20), 0xFF0000U);
    EXPECT_EQ(window.colorAt(95, 20), 0U);
}

TEST_F(Desktop, AWindowOfAnotherShapeShowsThePictureBetweenBarsWhereATouchReachesNothing) {
    // Twice as wide as the picture, which leaves a bar of 160 on either side.
    SDL_SetWindowSize(host.window.handle().get(), 640, 180);
    // Short of the picture's right edge, so that the frame is cleared first.
    const auto quad = host.display.scene().add<Quad>(300, 180, 0xFF0000);
    std::vector<Point> touched;
    handles += quad->on(Node::TOUCH, [&](const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Began) {
            touched.push_back(touch.position);
        }
    });
    // Fingers come as fractions of the window. 0.1 of 640 is 64, in the left bar; 0.5 is 320, less
    // the bar of 160 makes 160 in the picture; 0.99 is about 634, past the picture's end at 480.
    // Each finger is lifted again so that the next one begins a touch of its own.
    for (const float x : {0.1F, 0.5F, 0.99F}) {
        push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = x, .y = 0.5F}});
        push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1, .x = x, .y = 0.5F}});
    }
    // The mouse comes in window pixels: 20 is in the left bar, and 240 less 160 makes 80.
    for (const Sint32 x : {20, 240}) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = 45}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = 45}});
    }
    // One frame takes in all the queued events, so no exit is needed here.
    host.frame();
    EXPECT_THAT(touched, ElementsAre(Point{160, 90}, Point{80, 45}));

    // SDL's off-screen window keeps the pixels of its first size, so what is drawn is seen in the renderer's state.
    host.display.render();
    SDL_Rect drawnInto{};
    SDL_RenderGetViewport(host.graphics.renderer(), &drawnInto);
    EXPECT_EQ(std::tuple(drawnInto.x, drawnInto.y, drawnInto.w, drawnInto.h), std::tuple(160, 0, 320, 180));
}

// The second argument to play tells the repeats apart: `once` has none, while `often` is expected
// to outlast it and ends the loop, so "once" has been heard by then. No sound driver is there, so
// the ends must come without one.
TEST_F(Desktop, OnlyASoundThatPlaysOutReportsItsEnd) {
    const auto click = host.audio.load("BtnClickPress");
    const auto endless = click->play(0, Sound::ENDLESS);
    const auto stopped = click->play(0, 1);
    const auto once = click->play(0, 0);
    const auto often = click->play(0, 4);
    // Positions are in milliseconds, so this start is 10,000 seconds in, far beyond the end of a
    // click.
    const auto beyondItsEnd = click->play(1e7, 1);
    handles += stopped->onEnded([&] { heard.emplace_back("stopped"); });
    handles += once->onEnded([&] { heard.emplace_back("once"); });
    handles += often->onEnded([&] { host.device.exit(); });
    // Stopped after its callback was connected, so that its absence from `heard` is due to the
    // stop alone.
    stopped->stop();
    run();
    EXPECT_THAT(heard, ElementsAre("once"));
    EXPECT_TRUE(endless->playing());
    EXPECT_FALSE(beyondItsEnd->playing());

    host.files.substitute("sounds/noise.ogg", "no sound");
    EXPECT_THAT([&] { host.audio.load("noise"); }, ThrowsMessage<Error>(HasSubstr("noise.ogg")));
}

TEST_F(Desktop, ALongSoundIsStreamedToItsEndAndLeavesItsVoiceClean) {
    // Starts 50 milliseconds short of the end, so that the end of a long piece is met soon after
    // the start.
    const double nearItsEnd =
        OggFile(std::make_shared<std::string>(host.files.read("sounds/MainMusic.ogg")), "").seconds() * 1000 - 50;
    const auto music = host.audio.load("MainMusic");
    const auto twice = music->play(nearItsEnd, 2);
    const auto endless = music->play(nearItsEnd, Sound::ENDLESS);
    const auto beyondItsEnd = music->play(1e7, Sound::ENDLESS);
    // Lives outside the callback that fills it, so the click is still held when its own end is
    // due.
    std::shared_ptr<SoundChannel> next;
    handles += twice->onEnded([&] {
        // Started from within the music's end, when its voice has just come free. Only the end of
        // this click exits the loop, so it has to play out properly after the stream.
        next = host.audio.load("BtnClickPress")->play(0, 2);
        handles += next->onEnded([&] { host.device.exit(); });
    });
    run();
    EXPECT_TRUE(endless->playing());
    EXPECT_FALSE(beyondItsEnd->playing());
}

TEST_F(Desktop, ASoundDamagedWithinFailsItsCheckAndPlaysAsSilenceWithAWarning) {
    // Where the decoder finds a page missing: in the middle of an effect, and a moment into the music.
    for (const auto& [id, at] : {std::pair{"Snd_DieByMeute", 12'000}, {"MainMusic", 30'000}}) {
        // Overwrites 400 bytes in place: the length and the rest of the file stay, so the sound
        // still opens, and the checksum of an Ogg page that was hit no longer fits.
        std::string sound = host.files.read(fmt::format("sounds/{}.ogg", id));
        host.files.substitute(fmt::format("sounds/{}.ogg", id), sound.replace(at, 400, 400, '\0'));
    }
    host.files.substitute("sounds/Snd_Jump.ogg", std::nullopt);
    EXPECT_THAT([&] { handles += host.audio.check("Snd_Jump", [] {}); },
                ThrowsMessage<Error>(HasSubstr("Snd_Jump.ogg")));
    // Here check() returns and the damage comes out of run() later, unlike the missing file above,
    // for which the call itself throws.
    for (const char* id : {"Snd_DieByMeute", "MainMusic"}) {
        handles += host.audio.check(id, [&] { host.device.exit(); });
        EXPECT_THAT([&] { run(); }, ThrowsMessage<Error>(HasSubstr(fmt::format("{}.ogg: the sound is damaged", id))));
    }

    // Made after the checks, so it holds only what the playing logs.
    const log::Capture log;
    for (const char* id : {"Snd_DieByMeute", "MainMusic"}) {
        const auto channel = host.audio.load(id)->play(0, 1);
        // The callback runs after this turn of the loop is over, so `id` is copied. Both channels
        // have to report an end in spite of the damage, in either order, and the second one exits.
        handles += channel->onEnded([&heard = heard, &host = host, id] {
            heard.emplace_back(id);
            if (heard.size() == 2) {
                host.device.exit();
            }
        });
    }
    run();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Snd_DieByMeute", "MainMusic"));
    EXPECT_THAT(log.text(), testing::AllOf(HasSubstr("Snd_DieByMeute.ogg: the sound is damaged; it stays silent"),
                                           HasSubstr("MainMusic.ogg: the sound is damaged; it stops")));
}

TEST_F(Desktop, ALinkReachesTheBrowserAsOneWordAndOnlyAWebAddressDoes) {
    const TemporaryFolder folder;
    const std::string opened = folder / "opened";
    // Prints each argument in brackets of its own and appends: a link split in two would read
    // "[..][..]", and a second call would add to the file.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\nprintf '[%s]' \"$@\" >> '" << opened << "'\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string before the variable is changed, as the pointer need not stay valid
    // after that.
    const std::string path = SDL_getenv("PATH");
    SDL_setenv("PATH", folder.path().c_str(), 1);
    const std::string link = "https://example.org/?a=$(id) `id`;b='c'&d=\"e\"";
    // Only the last of the four may reach the script. The link carries what a shell would act on:
    // a command substitution, backquotes, a semicolon and both kinds of quotes.
    for (const std::string url : {"file:///etc/passwd", "--help", "/bin/sh", link.c_str()}) {
        host.device.openUrl(url);
    }
    SDL_setenv("PATH", path.c_str(), 1);

    // The script runs in a process of its own, so its result is awaited frame by frame. The shell
    // creates the file before printf fills it, hence the second condition.
    handles += host.scheduler.onFrame([&] {
        if (std::filesystem::exists(opened) && !readFile(opened).empty()) {
            host.device.exit();
        }
    });
    run();
    EXPECT_EQ(readFile(opened), "[" + link + "]");
}

// The fixture's own graphics exist already, so the hint bears only on the second one made here. It
// may refuse in its constructor or in its first frame.
TEST_F(Desktop, TheSoftwareRendererIsRefused) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    EXPECT_THAT([] { SdlGraphics(64, 64).beginFrame(false); }, ThrowsMessage<Error>(HasSubstr("OpenGL")));
}

} // namespace
} // namespace brisvale::test
