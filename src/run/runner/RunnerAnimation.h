#pragma once

#include "platform/core/Signal.h"
#include "platform/display/TextureClip.h"

#include <map>

namespace brisvale {

class Assets;
class GameConfig;

/// The runner's sprite, which shows one clip at a time. Its place and size are those of his hit box, whatever the clip.
class RunnerAnimation final {
public:
    static constexpr std::string_view WALK = "Walk";
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view FALL = "Fall";
    static constexpr std::string_view DIE_BY_COLLISION = "DieByCollision";
    static constexpr std::string_view BOOST = "Boost";
    static constexpr std::string_view STUMBLE = "Stumble";
    static constexpr std::string_view DIE_BY_FALL = "DieByFall";
    static constexpr std::string_view SPECIAL1 = "Special1";
    static constexpr std::string_view SPECIAL2 = "Special2";
    static constexpr std::string_view STARTPOS = "StartPos";
    static constexpr std::string_view SHOOT = "Shoot";
    static constexpr std::string_view GLIDER = "Glider";

    /// Throws an `Error` that names a clip that is missing and has nothing to stand in for it.
    RunnerAnimation(Assets& assets, const GameConfig& config, AnimationClock& clock);

    const NodePtr& node() const { return _node; }

    /// Shows a clip, with its sound, unless it is showing already. Nothing replaces the death by collision. A runner
    /// who moves instead of the world would need a second set of clips, which there is not. An unknown name throws.
    TextureClip& play(std::string_view name, bool mapMove = true);
    /// Empty before the first `play`.
    std::string_view currentType() const { return _currentType; }
    /// The clip shown has played through; a looping one says so after each pass.
    Signal<> clipEnded;

    /// The glow of a full boost bar.
    void setBoostLoaded(bool loaded);
    /// Lets the points of a trophy float up.
    void playDistanceReward(int points);

    double x() const { return _node->x() + _hitBox.x; }
    double y() const { return _node->y() + _hitBox.y; }
    double width() const { return _hitBox.width; }
    double height() const { return _hitBox.height; }
    Rect box() const { return {x(), y(), width(), height()}; }
    void setX(double x) { _node->setX(x - _hitBox.x); }
    void setY(double y) { _node->setY(y - _hitBox.y); }
    void setBottom(double y) { setY(y - height()); }

private:
    struct Animation {
        std::shared_ptr<TextureClip> clip;
        std::string_view sound;
    };

    void loadAnimations(Assets& assets, const GameConfig& config);
    void advance(double seconds);

    AnimationClock& _clock;
    NodePtr _node = std::make_shared<Node>();
    Rect _hitBox;
    std::map<std::string_view, Animation> _animations;
    std::string_view _currentType;
    TextureClip* _current = nullptr;
    /// Null when its frames are missing.
    std::shared_ptr<TextureClip> _boostGlow;
    bool _boostLoaded = false;
    Handles _handles;
};

} // namespace brisvale
