#pragma once

#include <string>

// What the texture list says about a texture beyond a single number. Lengths are in stage units.
namespace brisvale {

/// Where one of the runner's clips lies within his sprite.
struct PlayerAnimationInfo {
    int xPosOff = 0;
    int yPosOff = 0;
};

/// Where an ad board shows its poster.
struct AdInfo {
    /// The stem of the poster's texture name.
    std::string content;
    int containerX = 0;
    int containerY = 0;
    int containerWidth = 0;
    int containerHeight = 0;
    /// 0 puts the poster behind the board's frame.
    int frontContainer = 0;
};

struct PlattformInfo {
    int width = 0;
};

struct FloorInfo {
    int width = 0;
    int xOffSet = 0;
    int yOffSet = 0;
};

/// Where a destruction clip lies, from its element's top left corner.
struct DestructionInfo {
    int yOffSet = 0;
    int xOffSet = 0;
};

struct EnemyInfo {
    std::string destructionAni = "Default_Destruction";
    /// Looped while the enemy walks.
    std::string moveSound;
    int yDestOffSet = 0;
    int hitLeft = 0;
    int hitTop = 0;
    int hitBottom = 0;
    /// The enemy's own speed, in per cent of the runner's base speed.
    int speedFactor = 50;
};

struct StolperInfo {
    std::string destructionAni = "Default_Destruction";
    int yDestOffSet = 0;
    bool animated = false;
};

struct BlockInfo {
    std::string destructionAni = "Default_Destruction";
    int yDestOffSet = 0;
    /// Added to the height at which the block is placed.
    int yOffSet = 0;
    bool animated = false;
};

} // namespace brisvale
