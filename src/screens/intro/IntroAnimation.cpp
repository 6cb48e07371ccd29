/*
 * Plays a scripted scene as two chains of steps that run side by side, one for the toucan and one
 * for the crowd, plus a ticker that scrolls the world. Each step starts a clip, a tween or a timer
 * and names the method that follows it. The toucan's chain ends in finish(), which skipAni() also
 * calls directly. Handles collect in _script so that stopScript() can cancel everything still
 * pending, and _world doubles as the flag that the scene is playing.
 */
#include "screens/intro/IntroAnimation.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "kit/sound/SoundManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/Movie.h"
#include "platform/display/TextureClip.h"
#include "run/PlayField.h"
#include "run/world/MapManager.h"
#include "screens/MainMusic.h"

#include <array>

namespace brisvale {
namespace {

using Cue = IntroAnimation::Cue;

constexpr double FRAME_RATE = 24;
constexpr std::string_view FOOTSTEPS = "Snd_Tucan_Walk";
constexpr std::string_view STADIUM = "Snd_Atmo";

// Seconds count from the start of the clip that the cues belong to, not from the start of the
// scene.
constexpr std::array STARE_CUES{Cue{0.3, "Snd_Tucan_Blink"},   Cue{0.6, "Snd_Tucan_Blink"},
                                Cue{1.8, "Snd_Tucan_Blink"},   Cue{2.1, "Snd_Tucan_Blink"},
                                Cue{2.8, "Snd_Tucan_Attend"},  Cue{3.6, "Snd_Tucan_LookRight"},
                                Cue{4.3, "Snd_Tucan_LookLeft"}};
constexpr std::array STEAL_CUES{Cue{1.1, "Snd_Tucan_Steal"}, Cue{2.1, "Snd_Tucan_Upset"}};

// 165 ticks of 30 units move the world 4950 units, in about 165 * 42 ms = 6.9 seconds.
constexpr double SCROLL_TICK_MS = 42;
constexpr int SCROLL_STEP = 30;
constexpr int SCROLL_TICKS = 165;
/// How far the world has been scrolled after a skip.
constexpr int SKIP_DISTANCE = 4000;

SoundManager& sound() {
    return SoundManager::inst();
}

Scheduler& scheduler() {
    return Platform::inst().scheduler;
}

NodePtr picture(std::string_view texture, double x, double y) {
    auto image = std::make_shared<Image>(Assets::inst().requireTexture(texture));
    image->setPosition(x, y);
    return image;
}

std::shared_ptr<TextureClip> clipFacingLeft(std::string_view textures) {
    auto clip = std::make_shared<TextureClip>(Assets::inst().requireTextureVector(textures), FRAME_RATE);
    clip->setScaleX(-1);
    return clip;
}

} // namespace

IntroAnimation::IntroAnimation()
    : _headline(picture("HeadLine", 256, 46)),
      _trophy(picture("Pokal", 915, 1210)),
      _stroller(clipFacingLeft("Player1_Stroll")),
      _stare(clipFacingLeft("Player1_Stare")),
      _steal(clipFacingLeft("Player1_Steal")),
      _turn(clipFacingLeft("Player1_Turn")),
      _walker(clipFacingLeft("Player1_Walk")),
      _crowd(Assets::inst().getMovie("Meute")) {
    // The stroll, stare, steal and run poses share this line, taken from the walker's height, and
    // differ by small offsets. The turn has a fixed height of its own.
    const double standing = GameConfig::FLOORLEVEL - _walker->height();
    _stroller->setPosition(2320, standing + 10);
    _stare->setPosition(1320, standing - 60);
    _steal->setPosition(1320, standing - 68);
    _turn->setPosition(1210, 1170);
    _walker->setPosition(1113, standing + 10);
    // Undoes the mirroring from clipFacingLeft(), because this clip first runs to the right, from
    // 1113 to 2077.
    _walker->setScaleX(1);
    _crowd->setPosition(-1175, 0);
    setTouchable(false);
}

void IntroAnimation::startAni(MapManager& world) {
    _world = &world;
    // The headline belongs in the middle of the screen, like the menus, and not to a place in the world.
    _headline->setX(_headline->x() + PlayField::menuLayer().x());
    addChild(_headline);
    addChild(_trophy);
    act(_stroller);
    // The stroller covers 1000 units, from 2320 to the x where the staring clip stands, so the
    // change of clip happens in place.
    move(*_stroller, _stare->x(), 3.1, &IntroAnimation::stare);
    sound().startLoopSound(FOOTSTEPS);
    sound().startLoopSound(STADIUM);
    sound().removeMusic();

    // These three waits all count from the start of the scene, independent of how far the toucan's
    // chain has come.
    after(0.8, &IntroAnimation::zoomHeadline);
    after(9.6, &IntroAnimation::crowdRushesIn);
    after(12.3, &IntroAnimation::startScrolling);
}

void IntroAnimation::skipAni() {
    if (_world == nullptr) {
        return;
    }
    // In strides shorter than the screen, so that the world can lay its pieces as it goes.
    const double screen = Display::inst().scene().viewport().width;
    // With a screen 1000 wide and nothing scrolled yet, five strides of 750 leave a rest of 250,
    // which makes 4000 in all.
    const double stride = 0.75 * screen;
    // Negative once the ticker has gone past 4000: after 4950 units the rest is -950, the loop is
    // passed over, and the last call scrolls the world back to the same fixed place.
    int rest = SKIP_DISTANCE - _moved;
    for (; rest >= screen; rest = toInt(rest - stride)) {
        scrollWorld(toInt(stride));
    }
    scrollWorld(rest);
    finish();
}

void IntroAnimation::onRemovedFromStage() {
    // Does nothing after finish() or if the scene never started; otherwise it ends the scene
    // without raising DONE.
    stopScript();
    removeChildren();
}

// The toucan

void IntroAnimation::zoomHeadline() {
    const auto gone = [this] { _headline->removeFromParent(); };
    // Growing to 1.5 adds half the width, so a shift by a quarter keeps the middle still: a
    // headline 400 wide moves 100 to the left and grows to 600.
    const double x = _headline->x() - _headline->width() / 4;
    _script += tween(*_headline, {.seconds = 0.8, .x = x, .y = -53, .scale = 1.5, .alpha = 0, .onComplete = gone});
}

void IntroAnimation::stare() {
    // He stands still from here on; the stadium loop goes on until stopScript().
    sound().stopLoopSound(FOOTSTEPS);
    actOnce(_stare, STARE_CUES, &IntroAnimation::steal);
}

void IntroAnimation::steal() {
    _trophy->removeFromParent();
    actOnce(_steal, STEAL_CUES, &IntroAnimation::turn);
    sound().playSound("Snd_Tucan_JumpAndLove");
}

void IntroAnimation::turn() {
    actOnce(_turn, {}, &IntroAnimation::runOff);
    sound().playSound("Snd_Tucan_Turn");
}

void IntroAnimation::runOff() {
    act(_walker);
    move(*_walker, 2077, 1.8, &IntroAnimation::runAhead);
    sound().playSound("Snd_Tucan_Run");
}

void IntroAnimation::runAhead() {
    after(3, &IntroAnimation::fallBack);
}

void IntroAnimation::fallBack() {
    // The run's position is that of the hit box, which lies this far inside the picture.
    constexpr int HIT_BOX_LEFT = 40;
    move(*_walker, GameConfig::RUNNER_STARTPOS - HIT_BOX_LEFT, 3.1, &IntroAnimation::linger);
}

void IntroAnimation::linger() {
    after(0.6, &IntroAnimation::finish);
}

void IntroAnimation::finish() {
    // Comes before DONE, so that a listener may take the intro off the stage or call skipAni()
    // without ending the scene twice.
    stopScript();
    _acting->removeFromParent();
    startMainMusic();
    dispatch(DONE);
}

// The crowd

void IntroAnimation::crowdRushesIn() {
    // Index 0 puts the crowd behind the pieces already on the stage.
    addChildAt(_crowd, 0);
    _crowd->play();
    move(*_crowd, -461, 2.9, &IntroAnimation::crowdGains);
    sound().playSound("Snd_Meute_Attack");
}

void IntroAnimation::crowdGains() {
    move(*_crowd, -376, 1.2, &IntroAnimation::crowdFallsBehind);
}

void IntroAnimation::crowdFallsBehind() {
    _script += tween(*_crowd, {.seconds = 2.5, .x = -780});
}

// The world

void IntroAnimation::startScrolling() {
    // The ticker has a handle of its own so that it can cancel itself while the rest of the script
    // runs on. The tick that cancels still scrolls, which makes exactly 165 steps.
    _scrollTicker = scheduler().every(SCROLL_TICK_MS, [this] {
        if (++_scrollTicks == SCROLL_TICKS) {
            _scrollTicker.cancel();
        }
        scrollWorld(SCROLL_STEP);
    });
}

void IntroAnimation::scrollWorld(int units) {
    // The running total is what skipAni() subtracts to find the distance left.
    _moved += units;
    _world->moveMap(-units, -units);
}

// The script's verbs

void IntroAnimation::act(const std::shared_ptr<TextureClip>& clip) {
    // Only one toucan clip is shown at a time; the last one is paused as well as removed.
    if (_acting) {
        _acting->pause();
        _acting->removeFromParent();
    }
    _acting = clip;
    addChild(clip);
    clip->play();
}

void IntroAnimation::actOnce(const std::shared_ptr<TextureClip>& clip, std::span<const Cue> cues, Step next) {
    // Looping is switched off so that the clip comes to an end and COMPLETE leads on to the next
    // step.
    clip->setLoop(false);
    act(clip);
    _script += clip->on(TextureClip::COMPLETE, std::bind_front(next, this));
    for (const Cue& cue : cues) {
        _script += scheduler().after(cue.seconds * 1000, [cue] { sound().playSound(cue.sound); });
    }
}

void IntroAnimation::move(Node& piece, double x, double seconds, Step next) {
    _script += tween(piece, {.seconds = seconds, .x = x, .onComplete = std::bind_front(next, this)});
}

void IntroAnimation::after(double seconds, Step next) {
    _script += scheduler().after(seconds * 1000, std::bind_front(next, this));
}

void IntroAnimation::stopScript() {
    // Clearing _world makes a second call harmless. It also guards _acting, which is null until
    // startAni() has set the first clip.
    if (std::exchange(_world, nullptr) == nullptr) {
        return;
    }
    _script.cancel();
    _scrollTicker.cancel();
    _acting->pause();
    sound().stopLoopSound(FOOTSTEPS);
    sound().stopLoopSound(STADIUM);
}

} // namespace brisvale
