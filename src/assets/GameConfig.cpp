/*
 * Lets the config's numbers be read and written by a text key. Three fixed tables tie keys to
 * integer members, real members and constants, and a map holds every other key. Since `set` tries
 * the tables before the map, a key from a table never gets a map entry that could hide the member.
 */
#include "assets/GameConfig.h"

#include "platform/core/Numbers.h"

namespace brisvale {
namespace {

// Pairs a key with either a pointer to a member, which serves for reading and writing, or a plain
// constant.
template <typename Value>
struct Named {
    std::string_view name;
    Value value;
};

// A member missing from this table and the next is not reached by its name: `set` would create a
// separate map entry and leave the member unchanged.
constexpr Named<int GameConfig::*> INTEGERS[] = {
    {"INIT_STARTPOS_Y", &GameConfig::INIT_STARTPOS_Y},
    {"PLAYER_HITBOX_X", &GameConfig::PLAYER_HITBOX_X},
    {"PLAYER_HITBOX_Y", &GameConfig::PLAYER_HITBOX_Y},
    {"PLAYER_HITBOX_WIDTH", &GameConfig::PLAYER_HITBOX_WIDTH},
    {"PLAYER_HITBOX_HEIGHT", &GameConfig::PLAYER_HITBOX_HEIGHT},
    {"BGCOUNT_1_1", &GameConfig::BGCOUNT_1_1},
    {"BGCOUNT_1_2", &GameConfig::BGCOUNT_1_2},
    {"BGCOUNT_1_3", &GameConfig::BGCOUNT_1_3},
    {"BLOCK_COUNT", &GameConfig::BLOCK_COUNT},
    {"STUMBLE_COUNT", &GameConfig::STUMBLE_COUNT},
    {"ENEMY_FLYING_COUNT", &GameConfig::ENEMY_FLYING_COUNT},
    {"ENEMY_COUNT", &GameConfig::ENEMY_COUNT},
    {"FLOOR_COUNT", &GameConfig::FLOOR_COUNT},
    {"PLATFORM1_COUNT", &GameConfig::PLATFORM1_COUNT},
    {"PLATFORM2_COUNT", &GameConfig::PLATFORM2_COUNT},
    {"PLATFORM3_COUNT", &GameConfig::PLATFORM3_COUNT},
    {"TILESET_COUNT", &GameConfig::TILESET_COUNT},
    {"TUTORIAL_TILESET_COUNT", &GameConfig::TUTORIAL_TILESET_COUNT},
};

constexpr Named<double GameConfig::*> REALS[] = {
    {"SCALEFACTOR", &GameConfig::SCALEFACTOR},
    {"SCALEFACTOR_TEXTUREATLAS", &GameConfig::SCALEFACTOR_TEXTUREATLAS},
    {"SCALEFACTOR_TEXTUREATLAS_LOWRES", &GameConfig::SCALEFACTOR_TEXTUREATLAS_LOWRES},
};

// These can be read by key but not written. The offsets at the end have no member, so the key is
// the only way to them.
constexpr Named<int> CONSTANTS[] = {
    {"ORG_RESOLUTION_WIDTH", GameConfig::ORG_RESOLUTION_WIDTH},
    {"ORG_RESOLUTION_HEIGHT", GameConfig::ORG_RESOLUTION_HEIGHT},
    {"TEXTURE_MOBILE_RESOLUTION_WIDTH", GameConfig::TEXTURE_MOBILE_RESOLUTION_WIDTH},
    {"TEXTURE_MOBILE_RESOLUTION_HEIGHT", GameConfig::TEXTURE_MOBILE_RESOLUTION_HEIGHT},
    {"TEXTURE_WEB_RESOLUTION_WIDTH", GameConfig::TEXTURE_WEB_RESOLUTION_WIDTH},
    {"TEXTURE_WEB_RESOLUTION_HEIGHT", GameConfig::TEXTURE_WEB_RESOLUTION_HEIGHT},
    {"TEXTURE_LOW_RESOLUTION_WIDTH", GameConfig::TEXTURE_LOW_RESOLUTION_WIDTH},
    {"TEXTURE_LOW_RESOLUTION_HEIGHT", GameConfig::TEXTURE_LOW_RESOLUTION_HEIGHT},
    {"LEVELCOUNT", GameConfig::LEVELCOUNT},
    {"BGLAYER01_YPOS", GameConfig::BGLAYER01_YPOS},
    {"BGLAYER02_YPOS", GameConfig::BGLAYER02_YPOS},
    {"BGLAYER03_YPOS", GameConfig::BGLAYER03_YPOS},
    {"FLOORLEVEL", GameConfig::FLOORLEVEL},
    {"PLATTFORMLEVEL_1", GameConfig::PLATTFORMLEVEL_1},
    {"PLATTFORMLEVEL_2", GameConfig::PLATTFORMLEVEL_2},
    {"PLATTFORMLEVEL_3", GameConfig::PLATTFORMLEVEL_3},
    {"BOOST_LEVEL", GameConfig::BOOST_LEVEL},
    {"RUNNER_STARTPOS", GameConfig::RUNNER_STARTPOS},
    {"START_RUN_SPEED", GameConfig::START_RUN_SPEED},
    {"BG03_Lvl01_02_YOFFSET", 71},
    {"BG03_Lvl01_03_YOFFSET", -708},
    {"BG03_Lvl01_04_YOFFSET", -723},
    {"BG03_Lvl01_05_YOFFSET", -493},
    {"BG03_Lvl01_06_YOFFSET", -645},
    {"BG02_Lvl01_02_YOFFSET", -184},
};

template <typename Value, std::size_t Size>
std::optional<Value> lookUp(const Named<Value> (&table)[Size], std::string_view key) {
    for (const Named<Value>& entry : table) {
        if (entry.name == key) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace

// Declares the keys that must hold whole numbers. They start at 0, so `get` finds them even if the
// texture list never sets them. The first number in a background key is the layer and the second
// the variant: "Lvl1_BG2_3_XOFFSET" is layer 2, variant 3.
GameConfig::GameConfig() {
    for (int number = 1; number <= 3; ++number) {
        for (int layer = 1; layer <= 3; ++layer) {
            declare(fmt::format("Lvl1_BG{}_{}_XOFFSET", layer, number));
            declare(fmt::format("Lvl1_BG{}_{}_YOFFSET", layer, number));
        }
        declare(fmt::format("Lvl1_Block_{}_YOFFSET", number));
    }
    for (const char* name : {"Lvl1_Block_1", "Lvl1_Block_2", "Lvl1_Block_3", "Lvl1_Stolper_1", "Lvl1_Stolper_2"}) {
        for (const char* edge : {"LEFT", "TOP", "BOTTOM"}) {
            declare(fmt::format("{}_HIT_{}", name, edge));
        }
    }
}

std::optional<double> GameConfig::get(std::string_view key) const {
    if (const auto entry = _entries.find(key); entry != _entries.end()) {
        return entry->second.value;
    }
    if (const auto member = lookUp(INTEGERS, key)) {
        // The inner star unwraps the optional and the outer one applies the member pointer to this
        // object.
        return this->**member;
    }
    if (const auto member = lookUp(REALS, key)) {
        return this->**member;
    }
    return lookUp(CONSTANTS, key);
}

// Fractions are cut off, so `SCALEFACTOR_TEXTUREATLAS_LOWRES` at its default of 0.41667 reads as 0
// here; use `get` for real values.
int GameConfig::integer(std::string_view key) const {
    if (const std::optional<double> value = get(key)) {
        return toInt(*value);
    }
    throw Error("TextureList.xml gives no value for \"{}\"", key);
}

void GameConfig::set(std::string_view key, double value) {
    if (const auto whole = lookUp(INTEGERS, key)) {
        // Integer members truncate as declared keys do: 12.7 is stored as 12.
        this->** whole = toInt(value);
    } else if (const auto real = lookUp(REALS, key)) {
        this->** real = value;
    } else if (lookUp(CONSTANTS, key)) {
        throw Error("\"{}\" is a constant of the game and cannot be set", key);
    } else {
        // An unknown key is created here with `whole` false and keeps its fraction, while a
        // declared one already has the flag and loses it.
        Entry& entry = _entries[std::string(key)];
        entry.value = entry.whole ? toInt(value) : value;
    }
}

// Goes through `get` and `set`, so it works on members as well as map entries: `BLOCK_COUNT` goes
// from 0 to 1. For a constant it throws.
void GameConfig::increment(std::string_view key) {
    set(key, get(key).value_or(0) + 1);
}

} // namespace brisvale
