/*
 * Builds a clip for each row of a fixed table at construction, and from then on only swaps which
 * of them hangs in the sprite's node. `play` makes the swap, and the animation clock drives the
 * clip shown and, while the boost is loaded, the glow. The end of a clip goes out through the one
 * signal `clipEnded`, whichever clip it was, so a listener has to know from its own state what has
 * ended.
 */
#include "run/runner/RunnerAnimation.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "kit/sound/SoundManager.h"
#include "platform/core/AnimationClock.h"
#include "platform/display/NodeTween.h"
#include "platform/display/TextField.h"

#include <utility>

namespace brisvale {
namespace {

struct Playback {
    double framesPerSecond = 30;
    bool loops = false;
};

struct ClipSource {
    std::string_view name;
    std::string_view prefix;
    Playback playback;
    std::string_view sound;
    /// How the walk stands in for a clip that the art may lack.
    std::optional<Playback> asWalk;
};

constexpr std::string_view WALK_PREFIX = "Player1_Walk";
constexpr Playback WALKING{45, true};
constexpr Playback ONCE{30, false};
constexpr Playback LOOPING{30, true};

// A row without `asWalk` makes the construction throw if its art is missing. The two stunts fall
// back on a looping walk at 45 frames a second, and since a looping clip reports each pass, such a
// stunt still ends after one. The start position falls back on the walk played once at 30.
constexpr ClipSource CLIPS[] = {
    {RunnerAnimation::WALK, WALK_PREFIX, WALKING},
    {RunnerAnimation::JUMP, "Player1_Jump_Start", ONCE, "Snd_Jump"},
    {RunnerAnimation::FALL, "Player1_Fall", LOOPING},
    {RunnerAnimation::DIE_BY_COLLISION, "Player1_DiedByColl", ONCE, "Snd_DieByCollision"},
    {RunnerAnimation::BOOST, "Player1_Boost", {12, false}, "Snd_Boost"},
    {RunnerAnimation::STUMBLE, "Player1_Stumble", ONCE},
    {RunnerAnimation::DIE_BY_FALL, "Player1_DiedByFall", ONCE, "Snd_DieByFall"},
    {RunnerAnimation::SPECIAL1, "Player1_Special1", ONCE, "Snd_Special1", WALKING},
    {RunnerAnimation::SPECIAL2, "Player1_Special2", ONCE, "Snd_Special2", WALKING},
    {RunnerAnimation::STARTPOS, "Player1_StartPos", ONCE, "", ONCE},
    {RunnerAnimation::SHOOT, "Player1_Shoot", ONCE},
    {RunnerAnimation::GLIDER, "Player1_Glider", LOOPING},
};

std::shared_ptr<TextureClip> makeClip(TextureVector frames, Playback playback, PlayerAnimationInfo offset) {
    auto clip = std::make_shared<TextureClip>(std::move(frames), playback.framesPerSecond);
    clip->setLoop(playback.loops);
    clip->setPosition(offset.xPosOff, offset.yPosOff);
    return clip;
}

} // namespace

RunnerAnimation::RunnerAnimation(Assets& assets, const GameConfig& config, AnimationClock& clock)
    : _clock(clock),
      _hitBox{static_cast<double>(config.PLAYER_HITBOX_X), static_cast<double>(config.PLAYER_HITBOX_Y),
              static_cast<double>(config.PLAYER_HITBOX_WIDTH), static_cast<double>(config.PLAYER_HITBOX_HEIGHT)} {
    loadAnimations(assets, config);
    // The sprite advances its clips itself, so that changing from one to another allocates nothing.
    _handles += clock.add([this](double seconds) { advance(seconds); });
}

TextureClip& RunnerAnimation::play(std::string_view name, bool mapMove) {
    if (_currentType == DIE_BY_COLLISION) {
        return *_current;
    }
    const auto wanted = mapMove ? _animations.find(name) : _animations.end();
    if (wanted == _animations.end()) {
        throw Error("No animation with name {}{} found!", name, mapMove ? "" : "2");
    }
    const auto& [clip, sound] = wanted->second;
    if (clip.get() == _current) {
        return *_current;
    }
    if (_current != nullptr) {
        _current->removeFromParent();
    }
    // Takes the map's key, which views a constant, and not `name`, whose characters belong to the
    // caller.
    _currentType = wanted->first;
    _current = clip.get();
    // Clips are kept between showings, so one shown before would otherwise go on from where it
    // stopped.
    _current->setCurrentFrame(1);
    // At the bottom, so that the glow and the floating points stay in front.
    _node->addChildAt(clip, 0);
    if (!sound.empty()) {
        SoundManager::inst().playSound(sound);
    }
    return *_current;
}

void RunnerAnimation::setBoostLoaded(bool loaded) {
    // The exchange stands first so that the flag is stored even when there is no glow to show. An
    // unchanged flag ends here, so further boosts on a full bar do not repeat the sound.
    if (std::exchange(_boostLoaded, loaded) == loaded || !_boostGlow) {
        return;
    }
    if (loaded) {
        _node->addChild(_boostGlow);
        SoundManager::inst().playSound("Snd_BoostFull");
    } else {
        _boostGlow->removeFromParent();
    }
}

void RunnerAnimation::playDistanceReward(int points) {
    const TextFormat format{.font = "Zeduru Veruv", .size = 58, .glow = Glow{.color = 0xA32018}, .wrap = false};
    TextField& text = *_node->add<TextField>(0, 0, fmt::format("+{}", points), format);
    text.setAutoSize(TextField::AutoSize::Both);
    text.centerPivot();
    text.setPosition(113, 0);
    text.setAlpha(0);
    _handles +=
        tween(text, {.seconds = 0.9, .x = 0, .y = -350, .onComplete = [&text] { text.removeFromParent(); }}, _clock);
    // While the text rises for 0.9 s, it fades in until 0.4 s, stays full until 0.6 s and then
    // fades out.
    _handles += tween(text, {.seconds = 0.4, .alpha = 1}, _clock);
    _handles += tween(text, {.seconds = 0.4, .delay = 0.6, .alpha = 0}, _clock);
}

void RunnerAnimation::loadAnimations(Assets& assets, const GameConfig& config) {
    const auto exists = [&](std::string_view prefix) {
        return config.PLAYER_ANIMATION.find(prefix) != nullptr && !assets.getTextureVector(prefix).empty();
    };
    const auto load = [&](std::string_view prefix, Playback playback) {
        const PlayerAnimationInfo& offset = config.PLAYER_ANIMATION.at(prefix);
        return makeClip(assets.requireTextureVector(prefix), playback, offset);
    };
    for (const ClipSource& source : CLIPS) {
        const bool standIn = source.asWalk && !exists(source.prefix);
        const auto clip = standIn ? makeClip(assets.requireTextureVector(WALK_PREFIX), *source.asWalk, {})
                                  : load(source.prefix, source.playback);
        // Every clip is connected, but only the current one is advanced, so a hidden clip does not
        // report an end.
        _handles += clip->on(TextureClip::COMPLETE, [this] { clipEnded.emit(); });
        _animations[source.name] = {clip, source.sound};
    }
    if (exists("Player_BoostFull")) {
        _boostGlow = load("Player_BoostFull", LOOPING);
    }
}

void RunnerAnimation::advance(double seconds) {
    if (_boostLoaded && _boostGlow) {
        _boostGlow->advance(seconds);
    }
    if (_current != nullptr) {
        // A listener to the clip's end may call `play` and so replace `_current` during this call.
        // The old clip lives on, because `_animations` still holds it.
        _current->advance(seconds);
    }
}

} // namespace brisvale
