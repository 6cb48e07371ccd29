#pragma once

#include "assets/ElementKind.h"
#include "assets/InfoRecords.h"
#include "assets/InfoTable.h"
#include "platform/core/Current.h"

#include <optional>

namespace brisvale {

/// The run's geometry, what was chosen for the device, and everything that the texture list says about the pictures.
/// Lengths are in stage units: the stage is 1536 high, y grows downward, and 100 units make a metre.
///
/// Numbers can also be reached by a key built at run time. A key that spells a member's name ("PLATFORM2_COUNT") is
/// that member; any other is created by its first write.
class GameConfig final : public Current<GameConfig> {
public:
    static constexpr int ORG_RESOLUTION_WIDTH = 2048;
    static constexpr int ORG_RESOLUTION_HEIGHT = 1536;
    static constexpr int TEXTURE_MOBILE_RESOLUTION_WIDTH = 854;
    static constexpr int TEXTURE_MOBILE_RESOLUTION_HEIGHT = 640;
    static constexpr int TEXTURE_WEB_RESOLUTION_WIDTH = 930;
    static constexpr int TEXTURE_WEB_RESOLUTION_HEIGHT = 525;
    static constexpr int TEXTURE_LOW_RESOLUTION_WIDTH = 512;
    static constexpr int TEXTURE_LOW_RESOLUTION_HEIGHT = 384;
    static constexpr int LEVELCOUNT = 2;

    /// Added to the height of every piece of a background layer.
    static constexpr int BGLAYER01_YPOS = 0;
    static constexpr int BGLAYER02_YPOS = 0;
    static constexpr int BGLAYER03_YPOS = 0;

    /// The surfaces of the floor and of the three rows of platforms, from the lowest up.
    static constexpr int FLOORLEVEL = 1380;
    static constexpr int PLATTFORMLEVEL_1 = 1000;
    static constexpr int PLATTFORMLEVEL_2 = 650;
    static constexpr int PLATTFORMLEVEL_3 = 300;

    /// Boost items that fill the bar.
    static constexpr int BOOST_LEVEL = 3;
    /// The left edge of the runner's hit box.
    static constexpr int RUNNER_STARTPOS = 700;
    /// Units a second.
    static constexpr int START_RUN_SPEED = 800;

    GameConfig();

    /// None for a key that was never written.
    std::optional<double> get(std::string_view key) const;
    /// Truncated. Throws an `Error` that names a key that was never written.
    int integer(std::string_view key) const;
    /// A declared key truncates the value. Throws an `Error` for a constant.
    void set(std::string_view key, double value);
    /// A new key counts from 0.
    void increment(std::string_view key);

    /// Stage units to the reference unit. It is 1 from the moment that the scene exists, so the run ignores it.
    double SCALEFACTOR = 1;
    double SCALEFACTOR_TEXTUREATLAS = 1;
    double SCALEFACTOR_TEXTUREATLAS_LOWRES = 0.41667;
    /// The list of atlases to load.
    std::string TEXTUREATLASLIST;
    std::string TEXTUREATLASLIST_LOWRES;

    /// Where the runner's feet are when he is made.
    int INIT_STARTPOS_Y = 0;
    /// The runner's hit box within his sprite.
    int PLAYER_HITBOX_X = 42;
    int PLAYER_HITBOX_Y = 62;
    int PLAYER_HITBOX_WIDTH = 178;
    int PLAYER_HITBOX_HEIGHT = 131;

    // How many variants there are of each
    int BGCOUNT_1_1 = 0;
    int BGCOUNT_1_2 = 0;
    int BGCOUNT_1_3 = 0;
    int BLOCK_COUNT = 0;
    int STUMBLE_COUNT = 0;
    int ENEMY_FLYING_COUNT = 0;
    int ENEMY_COUNT = 0;
    int FLOOR_COUNT = 0;
    int PLATFORM1_COUNT = 0;
    int PLATFORM2_COUNT = 0;
    int PLATFORM3_COUNT = 0;
    int TILESET_COUNT = 0;
    int TUTORIAL_TILESET_COUNT = 0;

    bool BOOST_ANIMATED = false;

    /// Keyed by the coin's name and "_WIDTH".
    InfoTable<double> COINS{"Coin"};
    InfoTable<AdInfo> ADS{"Ad"};
    InfoTable<BlockInfo> BLOCKS{"Block"};
    InfoTable<StolperInfo> STUMBLES{"Stumble"};
    InfoTable<EnemyInfo> ENEMYSFLYING{"EnemyFlying"};
    InfoTable<EnemyInfo> ENEMYS{"Enemy"};
    InfoTable<DestructionInfo> DESTRUCTIONS{"Destroy"};
    InfoTable<FloorInfo> FLOORS{"Floor"};
    InfoTable<PlattformInfo> PLATTFORMS{"Platform"};
    InfoTable<PlayerAnimationInfo> PLAYER_ANIMATION{"PlayerAnimation"};
    InfoTable<ElementKind> TYPEDICTIONARY{"element"};

private:
    /// A number that has no member of its own.
    struct Entry {
        double value = 0;
        bool whole = false;
    };

    void declare(const std::string& key) { _entries[key] = {.whole = true}; }

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace brisvale
