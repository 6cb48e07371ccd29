#include "e2e/DrivenGame.h"
#include "platform/core/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace brisvale::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// Of the files that a process may write, as "ulimit -f 16" sets it.
constexpr rlim_t FILE_SIZE_LIMIT = 16 * 1024;

/// Lowers the limit on the size of the files that the process may write; 0 is this one.
void limitFileSize(pid_t process, rlim_t bytes) {
    // Reads the limits first so that only the soft one changes. The hard limit stays where it was,
    // which lets a process without privileges raise its soft limit again, as `startUnderTheLimit`
    // does at its end.
    rlimit limit{};
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = bytes;
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

/// Runs `start` with this process under the limit, which the programs that it starts take over.
void startUnderTheLimit(const std::function<void()>& start) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    limitFileSize(0, FILE_SIZE_LIMIT);
    start();
    // The soft limit goes back up as soon as the child exists, since this process writes files
    // too. The child keeps the limit that it inherited.
    setrlimit(RLIMIT_FSIZE, &before);
}

/// Each file in the folder that others may read or write.
std::vector<std::string> openToOthers(const std::string& folder) {
    // Looks at the direct entries of the folder and not into subfolders. One bit for the group or
    // for others is enough to be listed: mode 0640 is, 0600 is not.
    std::vector<std::string> open;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if ((entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
            open.push_back(entry.path().filename());
        }
    }
    return open;
}

TEST(DataHome, AFileSizeLimitEndsNoProgramAndHidesNothingThatWasSaved) {
    const TemporaryFolder home;
    markTutorialPlayed(home);
    {
        DrivenGame game(home);
        limitFileSize(game.pid(), FILE_SIZE_LIMIT);
        game.logIn("Ada");
        game.startRun("quickStart");
        game.surrender();
    }
    // Runs without the limit, so this login can be saved. The start below depends on it, as it
    // must reach the main screen as Ada with no login of its own.
    DrivenGame(home).logIn("Ada");

    std::optional<DrivenGame> game;
    // The optional lets the game be started inside the callback, while the limit is down, and
    // still live on after it.
    startUnderTheLimit([&] { game.emplace(home); });
    game->waitUntilAt("main");
    EXPECT_TRUE(game->shows("Ada"));
    game->startRun("quickStart");
    game->surrender();
    game.reset();

    std::optional<ChildProcess> standIns;
    startUnderTheLimit([&] {
        standIns.emplace(ChildProcess::Launch{.command = {STANDINS_PROGRAM, "--port", "0", "--data-home", home.path()},
                                              .withErrors = true});
    });
    std::string line;
    // When the output ends early, the substitute text begins with the awaited words too. The loop
    // then stops instead of spinning, and the text appears in the message of the check below.
    while (!line.starts_with("game server")) {
        line = standIns->readLine().value_or("game server: ended");
    }
    standIns->terminate();
    EXPECT_EQ(standIns->finish(), 0) << line;
}

// The first shot is taken without a limit and serves as the reference. The second goes to the same
// path under the limit, so a program that wrote straight over the file would spoil the first.
TEST(DataHome, AShotPastTheFileSizeLimitIsAnErrorThatLeavesTheEarlierShot) {
    const TemporaryFolder home;
    const TemporaryFolder shots;
    DrivenGame game(home);
    game.frames(2);
    game.send("shot " + shots / "launch.png");
    const std::string earlier = readFile(shots / "launch.png");

    limitFileSize(game.pid(), FILE_SIZE_LIMIT);
    // Uses `ask`, since `send` would throw at the error that is expected here.
    const DrivenGame::Json answer = game.ask("shot " + shots / "launch.png");

    EXPECT_THAT(answer.value("error", ""), testing::AllOf(HasSubstr("launch.png"), HasSubstr("too large"))) << answer;
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of two images.
    EXPECT_TRUE(readFile(shots / "launch.png") == earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(shots.path()), {}), 1) << "nothing half written is left";
    EXPECT_EQ(game.ask("frames 1")["screen"], "launch");
}

/// What the game logs until it answers its first command.
std::vector<std::string> linesOfAStart(const std::string& home) {
    // Starts the program without `DrivenGame`, which takes the first line after a command for the
    // answer. Here the lines before the answer are what is wanted. An answer is a JSON object, so
    // the first line with a leading brace ends the loop, as does the end of the output.
    ChildProcess game({.command = {DRIVE_PROGRAM, "--size", "1280x720", "--data-home", home}, .withErrors = true});
    game.writeLine("frames 1");
    std::vector<std::string> lines;
    for (auto line = game.readLine(); line && !line->starts_with("{"); line = game.readLine()) {
        lines.push_back(*line);
    }
    EXPECT_EQ(game.finish(), 0);
    return lines;
}

TEST(DataHome, TheGameStartsBesideAPipeAndSaysOnceThatTheFolderStaysOpen) {
    const TemporaryFolder home;
    home.write("notes.txt", "mine");
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    // Opening a pipe that has no process at its other end blocks by default, so a game that opened
    // this one like a plain file could hang at its start.
    ASSERT_EQ(mkfifo((home / "stores.db").c_str(), S_IRUSR | S_IWUSR), 0);

    const std::vector<std::string> lines = linesOfAStart(home.path());

    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("other files") != line.npos; }), 1);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("stores.db: it is not a file; going on without saving")));
}

// The other user has left a readable key of 32 known bytes and a link to a database that anybody
// may write. A game that used them would hand its data to that user, so both must be unchanged
// after a login.
TEST(DataHome, AnotherUserWhoMayWriteInTheDataHomeLearnsNothingFromIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can act as another user";
    }
    constexpr uid_t OTHER_USER = 65534;
    const TemporaryFolder home;
    const TemporaryFolder theirs;
    home.write("notes.txt", "mine");
    fs::permissions(home.path(), fs::perms::all);
    // Their key, and their file in place of the database, each as they would make it.
    const std::string key = home.write("items.key", std::string(32, 'k'));
    fs::permissions(key,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const std::string database = theirs.write("stores.db", "");
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::create_symlink(database, home / "stores.db");
    // `lchown` changes a link itself and not its target, so the link and the database are both in
    // the list.
    for (const std::string& path : {key, database, home / "stores.db"}) {
        ASSERT_EQ(lchown(path.c_str(), OTHER_USER, OTHER_USER), 0);
    }

    DrivenGame game(home);
    game.logIn("Ada");
    game.frames(10);

    EXPECT_EQ(fs::file_size(database), 0U) << "nothing of the player reached their file";
    EXPECT_EQ(readFile(key), std::string(32, 'k'));
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::others_read, fs::perms::others_read) << "not the game's";
}

// The folder "new/home" does not exist yet, so its mode is the one that the program chose and not
// that of the temporary folder.
TEST(DataHome, TheProgramsKeepTheirFilesFromOtherUsers) {
    const TemporaryFolder folder;
    const std::string home = folder / "new/home";
    ChildProcess addAccount({{STANDINS_PROGRAM, "--data-home", home, "add-account", "mira"}});
    addAccount.writeLine("open sesame");
    EXPECT_THAT(addAccount.readLine().value_or(""), StartsWith("Added"));
    EXPECT_EQ(addAccount.finish(), 0);
    EXPECT_EQ(fs::status(home).permissions(), fs::perms::owner_all);
    EXPECT_THAT(openToOthers(home), testing::IsEmpty());

    const TemporaryFolder played;
    DrivenGame game(played);
    game.logIn("Ada");
    // SQLite removes a write-ahead log when the last connection closes. The permissions are
    // therefore checked while the game is alive, and this line makes sure that there is a log to
    // check.
    EXPECT_TRUE(fs::exists(played / "standin-ranking.db-wal")) << "the logs are looked at while the game runs";
    EXPECT_THAT(openToOthers(played.path()), testing::IsEmpty());
}

} // namespace
} // namespace brisvale::test
