/*
 * Hands literal XML to the functions that read the web services' answers, and compares the
 * resulting rows, numbers and log lines with what is expected. No server or game is started, so a
 * failure here lies in the reading itself. The row limits are tried both past and exactly at their
 * bounds, with answers built by rows(). The last two tests turn to PlayerInfo, whose shortened
 * form of a long name also helps decide which table rows are the player's own.
 */
#include "account/Answers.h"

#include "platform/core/LogCapture.h"

#include <gmock/gmock.h>

namespace brisvale::test {
namespace {

using namespace testing;

TEST(Answers, MissingAndAbsurdNumbersAreReadLeniently) {
    // 1e999 is too large for a double and reads as 0; 4294967298 is 2^32 + 2 and comes out as 2;
    // -12.9 loses its fraction and becomes -12. An empty entry still yields a row, with zeros and
    // no name.
    const auto page = readFamePage("<x><total>1e999</total><rangliste><eintrag/>"
                                   "<eintrag><rang>4294967298</rang><fame>-12.9</fame><bestfame>lots</bestfame>"
                                   "<name>A &amp; B</name></eintrag></rangliste></x>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 0);
    EXPECT_THAT(page->rows, ElementsAre(FieldsAre(0, 0, 0, ""), FieldsAre(2, -12, 0, "A & B")));
    EXPECT_THAT(readClubTable("<x/>")->table, IsEmpty());
}

/// That many rows, numbered from 1 into `row`.
std::string rows(std::string_view row, std::size_t count) {
    std::string text;
    for (std::size_t number = 1; number <= count; ++number) {
        text += fmt::format(fmt::runtime(row), number);
    }
    return text;
}

TEST(Answers, RowsPastTheirBoundAreDroppedAndTheDropIsLogged) {
    const log::Capture log;
    const std::size_t clubs = MAX_CLUB_ROWS + 3;
    // The club list comes back sorted by name, so the names are padded to six digits: 000002 sorts
    // before 000010, whereas a plain 2 would follow 10 and the last row would not be the one with
    // the highest id.
    const auto list = readClubList("<x>" + rows("<club><id>{0}</id><name>{0:06}</name></club>", clubs) + "</x>");
    const auto table =
        readClubTable("<x><tabelle>" + rows("<eintrag><club><id>{}</id></club></eintrag>", clubs) + "</tabelle></x>");
    const auto page = readFamePage("<x><rangliste>" + rows("<eintrag><rang>{}</rang></eintrag>", MAX_FAME_ROWS + 1) +
                                   "</rangliste></x>");
    ASSERT_TRUE(list && table && page);

    // The first rows of the answer are kept.
    EXPECT_EQ(list->size(), MAX_CLUB_ROWS);
    EXPECT_EQ(list->back().id(), MAX_CLUB_ROWS);
    EXPECT_EQ(table->table.size(), MAX_CLUB_ROWS);
    EXPECT_EQ(table->table.back().id(), MAX_CLUB_ROWS);
    EXPECT_EQ(page->rows.size(), MAX_FAME_ROWS);
    EXPECT_EQ(page->rows.back().rank, MAX_FAME_ROWS);
    const std::string dropped = fmt::format("rows; the first {} are kept and 3 dropped", MAX_CLUB_ROWS);
    EXPECT_THAT(log.text(), HasSubstr(fmt::format("club list has {} {}", clubs, dropped)));
    EXPECT_THAT(log.text(), HasSubstr(fmt::format("club table has {} {}", clubs, dropped)));
    EXPECT_THAT(log.text(), HasSubstr(fmt::format("page of players has {} rows; the first {} are kept and 1 dropped",
                                                  MAX_FAME_ROWS + 1, MAX_FAME_ROWS)));
}

TEST(Answers, AListAsLongAsItsBoundIsKeptWhole) {
    const log::Capture log;
    const auto table = readClubTable("<x><tabelle>" + rows("<eintrag/>", MAX_CLUB_ROWS) + "</tabelle></x>");
    EXPECT_EQ(table->table.size(), MAX_CLUB_ROWS);
    EXPECT_EQ(log.text(), "");
}

TEST(Answers, TheClubListIsSortedByCharacterCode) {
    const auto named = [](const char* name) { return Property(&ClubNameEntry::rawName, name); };
    // Z is U+005A, a is U+0061 and Ä is U+00C4; an alphabetical order would have put Z last.
    EXPECT_THAT(
        *readClubList("<x><club><name>Ä</name></club><club><name>a</name></club><club><name>Z</name></club></x>"),
        ElementsAre(named("Z"), named("a"), named("Ä")));
}

TEST(Answers, ALinkIsAcceptedWithoutAnErrorCodeButNotWithoutAPlayer) {
    EXPECT_EQ(readLinkAnswer("<x><errorCode/><id>5</id></x>")->player.dbId, 5);
    // An error code makes a valid answer even without a player id. A document with neither gives
    // nothing.
    EXPECT_EQ(readLinkAnswer("<x><errorCode>3</errorCode></x>")->errorCode, 3);
    EXPECT_FALSE(readLinkAnswer("<html/>"));
}

TEST(Answers, OnlyStatusZeroWithOkIsThePartnersYes) {
    // A missing status counts as zero. The refusals below each break one condition: the capitals
    // in OK, a status of 1, a status that is no number, an unclosed document, a blank nickname.
    EXPECT_EQ(readAcceptedNickname("<x><message>Ok</message><nickname>Mira</nickname></x>"), "Mira");
    for (const char* refusal :
         {"<x><status>0</status><message>OK</message></x>", "<x><status>1</status><message>Ok</message></x>",
          "<x><status>no</status><message>Ok</message></x>", "<x><message>Ok</message>",
          "<x><status>0</status><message>Ok</message><nickname> </nickname></x>"}) {
        EXPECT_FALSE(readAcceptedNickname(refusal)) << refusal;
    }
}

TEST(PlayerInfo, CutsLongNamesByUtf16UnitsAndNeverInsideACharacter) {
    // Twelve units are kept whole, with ä counting as one although it takes two bytes in UTF-8.
    // Thirteen are cut to ten and three dots. The parrot is a surrogate pair in units 10 and 11,
    // so the cut falls back to nine.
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
