/*
 * Checks how texture entries and built keys end up in a GameConfig, whose members and string keys
 * are two ways to the same values. read() parses a document of one element and hands its root to
 * recordMetrics(), which fills the fixture's config. Several reads in one test add to the same
 * config, while googletest gives each test a fresh one.
 */
#include "assets/GameConfig.h"

#include "assets/TextureEntry.h"
#include "platform/core/Xml.h"

#include <gmock/gmock.h>

namespace brisvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GameConfigTest : public testing::Test {
protected:
    void read(const std::string& attributes) {
        recordMetrics(XmlDocument::parse("<Texture " + attributes + "/>", "test").root(), config);
    }

    GameConfig config;
};

TEST_F(GameConfigTest, BuiltKeysShareOneNamespaceWithTheMembers) {
    config.increment("PLATFORM2_COUNT");
    EXPECT_EQ(config.PLATFORM2_COUNT, 1);
    config.BLOCK_COUNT = 7;
    EXPECT_EQ(config.get("BLOCK_COUNT"), 7);
    EXPECT_EQ(config.get("FLOORLEVEL"), 1380);
    // This key can be read like the others, but writing it throws.
    EXPECT_THROW(config.set("FLOORLEVEL", 1), Error);

    // A built key that was never set reads as nothing, not as 0, yet the first increment takes it
    // to 1.
    EXPECT_EQ(config.get("BGCOUNT_0_3"), std::nullopt);
    config.increment("BGCOUNT_0_3");
    config.increment("BGCOUNT_0_3");
    EXPECT_EQ(config.get("BGCOUNT_0_3"), 2);
}

TEST_F(GameConfigTest, OnlyDeclaredIntegersTruncate) {
    // -12.9 becomes -12 for the first two keys, towards zero and not down to -13, while "Other"
    // keeps its fraction.
    for (const auto& [key, stored] :
         {std::pair{"PLAYER_HITBOX_X", -12.0}, {"Lvl1_Block_2_HIT_TOP", -12.0}, {"Other", -12.9}}) {
        config.set(key, -12.9);
        EXPECT_EQ(config.get(key), stored) << key;
    }
}

TEST_F(GameConfigTest, WhatIsMissingIsNamed) {
    EXPECT_THAT([&] { config.integer("Canon_WIDTH"); }, ThrowsMessage<Error>(HasSubstr("Canon_WIDTH")));
    EXPECT_THAT([&] { config.BLOCKS.at("Lvl1_Block_9"); }, ThrowsMessage<Error>(HasSubstr("Lvl1_Block_9")));
}

TEST_F(GameConfigTest, ABlockEntryFillsOnlyTheBlocksRecords) {
    read(R"(name="B" type="Block" scale="3.0" destruction="D" destYOff="-5" yOff="3.9" animated="2" hitLeft="30")");
    EXPECT_EQ(config.BLOCK_COUNT, 1);
    EXPECT_EQ(config.STUMBLE_COUNT, 0);
    EXPECT_EQ(config.TYPEDICTIONARY.at("B"), ElementKind::BLOCK);
    // yOff="3.9" is cut to 3, and animated="2" counts as false.
    EXPECT_THAT(config.BLOCKS.at("B"), testing::FieldsAre("D", -5, 3, false));
    EXPECT_EQ(config.get("B_HIT_LEFT"), 30);
    EXPECT_EQ(config.get("B_HIT_TOP"), 0);
}

TEST_F(GameConfigTest, AttributesReachTheirFields) {
    read(
        R"(name="E" type="Enemy" scale="3" destruction="D" snd="S" destYOff="1" hitLeft="2" hitTop="3" hitBottom="4")");
    // The numbers 1 to 4 all differ, so two swapped fields would show.
    EXPECT_THAT(config.ENEMYS.at("E"), testing::FieldsAre("D", "S", 1, 2, 3, 4, 0));
    read(R"(name="D" type="Destroy" scale="3" yOff="5" xOff="7")");
    EXPECT_EQ(config.DESTRUCTIONS.at("D").xOffSet, 7);
    read(R"(name="Coin" type="Coin" scale="3" width="9")");
    EXPECT_EQ(config.COINS.at("Coin_WIDTH"), 114);

    // The fall entry's widthHit of 1 is passed over and the width reads 178; the walk entry's 130
    // is taken.
    read(R"(name="Player1_Fall" type="PlayerAnimation" scale="3" widthHit="1")");
    EXPECT_EQ(config.PLAYER_HITBOX_WIDTH, 178);
    read(R"(name="Player1_Walk" type="PlayerAnimation" scale="3" widthHit="130")");
    EXPECT_EQ(config.PLAYER_HITBOX_WIDTH, 130);
    EXPECT_EQ(config.PLAYER_HITBOX_X, 0);
}

TEST_F(GameConfigTest, TheHolePieceKeepsItsFixedWidthAndAnEntryWithoutScaleRecordsNothing) {
    read(R"(name="Lvl1_Floor1_3_hole" type="Floor" scale="3" width="1173")");
    // This entry has no scale, so the platform count stays 0 despite its size of 2.
    read(R"(name="P" type="Platform" size="2" width="1510")");
    EXPECT_EQ(config.PLATFORM2_COUNT, 0);
    read(R"(name="Poster" type="AdContent" scale="3")");
    EXPECT_EQ(config.FLOORS.at("Lvl1_Floor1_3_hole").width, 1074);
}

} // namespace
} // namespace brisvale
