#pragma once

#include "platform/core/EventDispatcher.h"

namespace brisvale {

/// What the runner announces on the scene.
struct RunnerEvents {
    static constexpr EventType<> PLAYER_JUMP{"playerJumped"};
    static constexpr EventType<> PLAYER_DOUBLEJUMP{"playerDoubleJump"};
    /// A swipe down, a bumped head or the start of a glide.
    static constexpr EventType<> PLAYER_JUMPDOWN{"playerJumpDown"};
    static constexpr EventType<> PLAYER_JUMP_TRAMPOLIN{"playerJumpTrampolin"};
    static constexpr EventType<> PLAYER_CANON_SHOT{"playerCanonShot"};
    /// Once in each flight.
    static constexpr EventType<> PLAYER_START_FALLING{"playerStartFalling"};
    static constexpr EventType<> PLAYER_LAND{"playerLand"};
    /// A coin or a trophy.
    static constexpr EventType<> PLAYER_COIN_COLLECT{"playerCoinCollect"};
    static constexpr EventType<> PLAYER_BOOST_COLLECT{"playerBoostCollect"};
    static constexpr EventType<> PLAYER_BOOST{"playerBoost"};
    static constexpr EventType<> PLAYER_STUMBLE{"playerStumble"};
    static constexpr EventType<> PLAYER_SPECIAL1{"playerSpecial1"};
    static constexpr EventType<> PLAYER_SPECIAL2{"playerSpecial2"};
    /// Only when a countdown has to set him off.
    static constexpr EventType<> PLAYER_START_RUNNING{"playerStartRunning"};
    /// Every frame that is not paused.
    static constexpr EventType<> MOVED{"MOVED"};
};

} // namespace brisvale
