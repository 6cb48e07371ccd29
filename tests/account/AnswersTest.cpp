#include "account/Answers.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace testing;

TEST(Answers, MissingAndAbsurdNumbersAreReadLeniently) {
    const auto page = readFamePage("<x><total>1e999</total><rangliste><eintrag/>"
                                   "<eintrag><rang>4294967298</rang><fame>-12.9</fame><bestfame>lots</bestfame>"
                                   "<name>A &amp; B</name></eintrag></rangliste></x>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 0);
    EXPECT_THAT(page->rows, ElementsAre(FieldsAre(0, 0, 0, ""), FieldsAre(2, -12, 0, "A & B")));
    EXPECT_THAT(readClubTable("<x/>")->table, IsEmpty());
}

TEST(Answers, TheClubListIsSortedByCharacterCode) {
    const auto named = [](const char* name) { return Property(&ClubNameEntry::rawName, name); };
    EXPECT_THAT(
        *readClubList("<x><club><name>Ä</name></club><club><name>a</name></club><club><name>Z</name></club></x>"),
        ElementsAre(named("Z"), named("a"), named("Ä")));
}

TEST(Answers, ALinkIsAcceptedWithoutAnErrorCodeButNotWithoutAPlayer) {
    EXPECT_EQ(readLinkAnswer("<x><errorCode/><id>5</id></x>")->player.dbId, 5);
    EXPECT_EQ(readLinkAnswer("<x><errorCode>3</errorCode></x>")->errorCode, 3);
    EXPECT_FALSE(readLinkAnswer("<html/>"));
}

TEST(Answers, OnlyStatusZeroWithOkIsThePartnersYes) {
    EXPECT_EQ(readAcceptedNickname("<x><message>Ok</message><nickname>Mira</nickname></x>"), "Mira");
    for (const char* refusal :
         {"<x><status>0</status><message>OK</message></x>", "<x><status>1</status><message>Ok</message></x>",
          "<x><status>no</status><message>Ok</message></x>", "<x><message>Ok</message>",
          "<x><status>0</status><message>Ok</message><nickname> </nickname></x>"}) {
        EXPECT_FALSE(readAcceptedNickname(refusal)) << refusal;
    }
}

TEST(PlayerInfo, CutsLongNamesByUtf16UnitsAndNeverInsideACharacter) {
    EXPECT_EQ(PlayerInfo("äbcdefghijkl", 0).id(), "äbcdefghijkl");
    EXPECT_EQ(PlayerInfo("äbcdefghijklm", 0).id(), "äbcdefghij...");
    EXPECT_EQ(PlayerInfo("abcdefghi🦜jk", 0).id(), "abcdefghi...");
}

TEST(PlayerInfo, KnowsItsRowsByTheWholeNameOrElseByTheCutForm) {
    struct Case {
        const char* player;
        const char* row;
        bool own;
    };
    for (const auto& [player, row, own] : std::initializer_list<Case>{
             {"Konstantinopolis2026", "Konstantinopolis2026", true},
             {"Konstantinopolis2026", "Konstantinopolis2027", false},
             // As the cached login keeps a long name, and an offline start restores it.
             {"Konstantin...", "Konstantinopolis2026", true},
             {"Konstantin...", "Konstantin", false},
             {"Ada", "Ada", true},
             {"Ada", "ada", false},
             {"", "", false},
         }) {
        EXPECT_EQ(PlayerInfo(player, 0).isNamed(row), own) << player << " at " << row;
    }
}

} // namespace
} // namespace brisvale::test
