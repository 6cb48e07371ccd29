/*
 * Starts the built programs as separate processes and checks their output, exit status, pictures
 * and installed files. run() serves programs that end by themselves and collects all they print,
 * while ChildProcess and DrivenGame are used directly where commands and answers alternate. Each
 * test works in temporary folders of its own, so none depends on what another has saved.
 */
#include "e2e/DrivenGame.h"
#include "platform/core/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace brisvale::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    std::vector<std::string> lines;
    int status = 0;
};

// Reads until readLine() has no more lines and only then asks finish() for the status, so the
// output is complete. A program that waits for commands would keep the loop from ending.
Outcome run(const ChildProcess::Launch& launch) {
    ChildProcess program(launch);
    Outcome outcome;
    while (const auto line = program.readLine()) {
        outcome.lines.push_back(*line);
    }
    outcome.status = program.finish();
    return outcome;
}

TEST(Programs, BadOptionsAndFilesGetOneLineThatNamesThem) {
    const TemporaryFolder home;
    // Serves as the nesting depth of one file and as the length of an element name in another. The
    // nested tags alone come to 700,000 characters, yet the complaint has to stay one short line.
    constexpr int DEPTH = 100'000;
    std::string deep = "<settings>";
    for (int i = 0; i < DEPTH; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < DEPTH; ++i) {
        deep += "</a>";
    }
    deep += "</settings>";
    // Pairs each command with a text that its one line must contain. The files are written while
    // the list is built, each under its own name, so none replaces another before its command
    // runs. Among the shapes, 200x200 is 1:1 and so narrower than 4:3, while 8192x200 is about
    // 41:1, far beyond 20:9.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{GAME_PROGRAM, "--size", "big"}, "big"},
        {{GAME_PROGRAM, "--size", "0x0"}, "0x0"},
        {{GAME_PROGRAM, "--size", "99999999999x720"}, "--size"},
        {{GAME_PROGRAM, "--size", "200x200"},
         "\"200x200\" is too narrow: the game is made for shapes from 4:3 to 20:9"},
        {{DRIVE_PROGRAM, "--size", "8192x200"}, "\"8192x200\" is too wide"},
        {{GAME_PROGRAM, "--data-home", ""}, "--data-home"},
        {{STANDINS_PROGRAM, "--data-home", ""}, "--data-home"},
        {{GAME_PROGRAM, "--colour"}, "--colour"},
        {{GAME_PROGRAM, "--ranking-url", "file:///etc/passwd"}, "--ranking-url"},
        {{GAME_PROGRAM, "--ranking-url", "http://"},
         "--ranking-url: the address must begin with http:// or https:// and name a host"},
        {{DRIVE_PROGRAM, "--ranking-url", "http://[::1"}, "--ranking-url"},
        {{DRIVE_PROGRAM, "--ranking-url", "http://127.0.0.1:9/ x"}, "--ranking-url"},
        {{GAME_PROGRAM, "--settings", ""}, "--settings: an empty name reads no file"},
        {{STANDINS_PROGRAM, "--settings", ""}, "--settings: an empty name reads no file"},
        {{GAME_PROGRAM, "--settings", home / "absent.xml"}, "absent.xml"},
        {{DRIVE_PROGRAM, "--settings", home.write("torn.xml", "<settings><ads>")}, "torn.xml"},
        {{DRIVE_PROGRAM, "--settings",
          home.write("root.xml", "<config><ads><placeholders>true</placeholders></ads></config>")},
         "root.xml: the root element is <config>"},
        {{DRIVE_PROGRAM, "--settings",
          home.write("typo.xml", "<settings><ads><placeholder>true</placeholder></ads></settings>")},
         "typo.xml: ads.placeholder is no setting"},
        {{GAME_PROGRAM, "--settings",
          home.write("js.xml", "<settings><ranking><url>javascript:x</url></ranking></settings>")},
         "js.xml: ranking.url must be"},
        {{STANDINS_PROGRAM, "--settings",
          home.write("file.xml", "<settings><ranking><url>file:///etc/passwd</url></ranking></settings>")},
         "file.xml: ranking.url must be"},
        {{DRIVE_PROGRAM, "--settings",
          home.write("hostless.xml", "<settings><ranking><url>https://</url></ranking></settings>")},
         "hostless.xml: ranking.url must be local, empty, or begin with http:// or https:// and name a host"},
        {{STANDINS_PROGRAM, "--settings",
          home.write("twice.xml", "<settings><ads><placeholders>true</placeholders></ads>"
                                  "<ads><placeholders>false</placeholders></ads></settings>")},
         "twice.xml: ads.placeholders is given twice"},
        {{DRIVE_PROGRAM, "--settings", home.write("deep.xml", deep)},
         "deep.xml: a.a.a.a.a.a.a.a.a has more than 8 steps"},
        {{DRIVE_PROGRAM, "--settings",
          home.write("long.xml", "<settings><" + std::string(DEPTH, 'a') + "/></settings>")},
         "long.xml: aaaaaaaaaa"},
        {{DRIVE_PROGRAM, "--seed", "lucky"}, "--seed"},
        {{DRIVE_PROGRAM, "world", "--draws", home.write("draws.txt", "1 2 three")}, "three"}};
    for (const auto& [command, named] : cases) {
        // The data home in the environment points into the test's folder, to keep the programs
        // away from the user's own data.
        const Outcome outcome = run({command, {"XDG_DATA_HOME=" + home.path()}, true});
        EXPECT_THAT(outcome.lines, testing::ElementsAre(HasSubstr(named)));
        // A failed EXPECT does not end the test, and front() on an empty list is undefined, hence
        // the check. The bound matters most for the name of 100,000 letters, which must not be
        // echoed whole.
        EXPECT_LT(outcome.lines.empty() ? 0 : outcome.lines.front().size(), 300) << named;
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << named;
    }
}

TEST(Programs, TakeEveryShapeFromFourByThreeToTwentyByNineEitherWayUp) {
    const TemporaryFolder home;
    // 1024x768 is exactly 4:3 and 2400x1080 exactly 20:9, so both limits count as inside. The
    // third is the widest shape turned upright.
    for (const std::string size : {"1024x768", "2400x1080", "1080x2400"}) {
        ChildProcess game({{DRIVE_PROGRAM, "--size", size, "--data-home", home.path()}});
        game.writeLine("frames 1");
        // If the program ended early there is no line, and the empty text fails the match with the
        // size named.
        EXPECT_THAT(game.readLine().value_or(""), HasSubstr("launch")) << size;
        EXPECT_EQ(game.finish(), 0) << size;
    }
}

TEST(Programs, ABadCommandGetsAnErrorAndTheGameGoesOn) {
    const TemporaryFolder home;
    DrivenGame game(home);
    // One game takes the whole list, so each answer also shows that it survived the command
    // before. The last one asks for a file below /dev/null, which is no folder.
    for (const std::string command : {"", "dance", "frames", "frames -1", "frames 1e99", "tap 1", "tap 1 nan",
                                      "swipe 1 2 3 x", "press", "press nothing", "key up", "shot /dev/null/a.png"}) {
        EXPECT_TRUE(game.ask(command).contains("error")) << command;
    }
    // Unusual but accepted: coordinates that are huge yet finite, stray blanks, tabs and carriage
    // returns, and a byte that is not valid UTF-8.
    for (const char* command : {"tap -1e300 1e300", " frames\t1 \r", "settle\r", "type \xFF"}) {
        game.send(command);
    }
    game.press("socialLogin");
    game.press("socialName");
    // The trailing blank belongs to the typed text and the carriage return does not, so the two
    // pieces join to "Ada King".
    game.send("type Ada ");
    game.send("type King\r");
    EXPECT_TRUE(game.shows("Ada King"));
}

TEST(Programs, AnInstallationRunsFromWhereverItIsMoved) {
    const TemporaryFolder folder;
    ASSERT_EQ(run({{CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", folder / "first"}}).status, 0);
    // After the move, a path into the first folder leads nowhere, so a program that relied on one
    // would not find its files.
    std::filesystem::rename(folder / "first", folder / "moved");

    ChildProcess game({{folder / "moved/bin/brisvale-drive", "--data-home", folder / "home"}});
    for (const std::string& command : {std::string("frames 300"), std::string("settle"), "shot " + folder / "a.png"}) {
        game.writeLine(command);
        // Nobody logs in, so the game still reports launch after each command.
        EXPECT_THAT(game.readLine().value_or(""), HasSubstr("launch")) << command;
    }
    EXPECT_EQ(game.finish(), 0);
    EXPECT_THAT(readFile(folder / "moved/share/applications/brisvale.desktop"), HasSubstr("Icon=brisvale"));
    EXPECT_THAT(readFile(folder / "moved/share/icons/hicolor/256x256/apps/brisvale.png"), StartsWith("\x89PNG"));
}

TEST(Programs, TheSameSeedAndInputGiveTheSamePicture) {
    const auto pictureWith = [](const std::string& seed) {
        // Each picture gets a new home, so that saved progress from one run cannot alter the next.
        const TemporaryFolder home;
        markTutorialPlayed(home);
        DrivenGame game(home, {"--seed", seed});
        game.logIn("Ada");
        game.startRun("quickStart");
        game.frames(420);
        game.send("shot " + home / "run.png");
        return readFile(home / "run.png");
    };
    const std::string picture = pictureWith("7");
    EXPECT_THAT(picture, StartsWith("\x89PNG"));
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(picture == pictureWith("7"));
    // Without this check, a program that ignored the seed would pass as well.
    EXPECT_FALSE(picture == pictureWith("8"));
}

TEST(Programs, TheWorldListingFollowsTheDraws) {
    const TemporaryFolder home;
    const auto worldOf = [&](const std::string& draw) {
        std::string draws;
        // Supplies the same draw 50,000 times, one to a line, so the listing depends on that
        // single value.
        for (int i = 0; i < 50'000; ++i) {
            draws += draw + "\n";
        }
        const Outcome outcome = run({{DRIVE_PROGRAM, "world", "--draws", home.write("draws.txt", draws)}});
        EXPECT_EQ(outcome.status, 0);
        return outcome.lines;
    };
    const std::vector<std::string> lowDraws = worldOf("0");
    // Each line gives a kind, a name in capitals and two whole numbers that may be negative.
    // Each() also accepts an empty list, so the next check is needed to show that there are lines
    // at all.
    EXPECT_THAT(lowDraws, testing::Each(testing::MatchesRegex("(floor|element) [A-Z_0-9]+ -?[0-9]+ -?[0-9]+")));
    EXPECT_THAT(lowDraws, testing::Contains(StartsWith("floor PLATFORM ")));
    EXPECT_NE(lowDraws, worldOf("99"));
}

} // namespace
} // namespace brisvale::test
