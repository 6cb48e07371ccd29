/*
 * Checks who can get at the folder in which a Storage keeps its files, on the real file system
 * inside a temporary folder. The tests put the home into some state, open a Storage or a DataHome
 * on it, and compare modes, contents and the captured log. Work that needs another user or a
 * resource limit, or that might hang, runs through inChild, and the text it returns is matched
 * afterwards. A Storage is often a temporary, closed at the end of its statement, so that the next
 * one has to read everything from disk.
 */
#include "platform/core/Files.h"
#include "platform/core/LogCapture.h"
#include "platform/storage/Database.h"
#include "platform/storage/InChild.h"
#include "platform/storage/Storage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

namespace brisvale::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Every permission bit except the owner's, 077 in octal.
constexpr fs::perms OTHERS = fs::perms::group_all | fs::perms::others_all;
// Mode 644.
constexpr fs::perms OPEN_FILE =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

/// Each file in the folder that others may read or write, with its mode in octal.
std::vector<std::string> openToOthers(const std::string& folder) {
    std::vector<std::string> open;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A single bit for the group or for others is enough: 600 passes, 640 and 644 are listed,
        // the latter as "notes.txt 644".
        if (const fs::perms mode = entry.status().permissions(); (mode & OTHERS) != fs::perms::none) {
            open.push_back(fmt::format("{} {:o}", entry.path().filename().string(), static_cast<int>(mode)));
        }
    }
    return open;
}

// Follows links, so a linked home answers with the mode of the folder it leads to.
fs::perms modeOf(const std::string& path) {
    return fs::status(path).permissions();
}

class DataHomes : public testing::Test {
protected:
    /// Leaves the data home as a version that made it open to everybody did, with a copy of a damaged file.
    void makeOpenHome() const {
        // A real Storage writes the entry, so a later start can show that closing the files kept
        // their content. Afterwards the files have mode 644 and the folder 755.
        Storage(_home).store("user").save("name", "Ada");
        _folder.write("home/stores.db.damaged-1", "rubbish");
        for (const fs::directory_entry& entry : fs::directory_iterator(_home)) {
            fs::permissions(entry.path(), OPEN_FILE);
        }
        fs::permissions(_home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }

    // Has to stand before `_home`, which is initialised from it.
    TemporaryFolder _folder;
    std::string _home = _folder / "home";
};

// The order of the cases matters: the last check looks for "Ada", which only makeOpenHome saves,
// and each turn begins by removing the home.
TEST_F(DataHomes, AreOpenOnlyToTheirUser) {
    const std::vector<std::pair<std::string, std::function<void()>>> homes{
        {"made now", [] {}}, {"made open by an earlier version", [&] { makeOpenHome(); }}};
    for (const auto& [what, make] : homes) {
        fs::remove_all(_home);
        make();
        // Has to stay open during the checks, since SQLite removes its log when the last
        // connection closes.
        Storage storage(_home);
        storage.store("user").save("club", 7);
        storage.setEncryptedItem("id", "x");

        EXPECT_EQ(modeOf(_home), fs::perms::owner_all) << what;
        EXPECT_THAT(openToOthers(_home), testing::IsEmpty()) << what;
        EXPECT_TRUE(fs::exists(_home + "/stores.db-wal")) << "the log is checked too";
    }
    EXPECT_EQ(Storage(_home).store("user").get("name"), Value("Ada"));
}

TEST_F(DataHomes, MayBeOrLieInALinkThatTheirUserMade) {
    fs::create_directory(_folder / "elsewhere");
    fs::create_symlink(_folder / "elsewhere/home", _folder / "home-link");
    fs::create_symlink(_folder / "elsewhere", _folder / "folder-link");
    // First the home itself is a link, then the folder above it. The target is made anew each time
    // with the default mode, so the 700 found at the end is the work of Storage.
    for (const std::string& home : {_folder / "home-link", _folder / "folder-link/home"}) {
        fs::remove_all(_folder / "elsewhere/home");
        fs::create_directory(_folder / "elsewhere/home");
        // Two separate starts write, and a third one reads, so the values have to come back
        // through the link from disk.
        Storage(home).store("user").save("name", "Ada");
        Storage(home).setEncryptedItem("id", "the device's id");

        Storage storage(home);

        EXPECT_EQ(storage.store("user").get("name"), Value("Ada")) << home;
        EXPECT_EQ(storage.encryptedItem("id"), "the device's id") << home;
        EXPECT_EQ(modeOf(home), fs::perms::owner_all) << home;
    }
}

// One file that is not the game's is enough for the folder to keep its mode, with a line in the
// log. The files of the game in it, the damaged copy included, are closed all the same.
TEST_F(DataHomes, ASharedFolderIsLeftOpenButTheGamesFilesAreClosed) {
    // Named like the game's files, but none of them.
    for (const std::string name : {"notes.txt", "photos.db", "photos.db-wal", "items.key.backup", "stores.db.old"}) {
        fs::remove_all(_home);
        makeOpenHome();
        fs::permissions(_folder.write("home/" + name, "mine"), OPEN_FILE);
        const log::Capture log;

        Storage(_home).store("user").save("club", 7);

        // The list holds the planted file alone, still at 644, so its mode was left as it was
        // while the others changed.
        EXPECT_THAT(openToOthers(_home), testing::ElementsAre(name + " 644"));
        EXPECT_NE(modeOf(_home) & OTHERS, fs::perms::none) << name;
        EXPECT_THAT(log.text(), HasSubstr("other files than the game's")) << name;
    }
}

TEST_F(DataHomes, SayInOneLineWhereOthersCanStillGetIn) {
    // The last case changes the owner, which takes effect only where the tests run as root.
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> homes{
        {"open to all, with a file of the user's",
         [&] {
             _folder.write("home/notes.txt", "mine");
             fs::permissions(_home, fs::perms::all);
         },
         "other users may write in it"},
        {"the same, where nobody may remove another's files",
         [&] {
             _folder.write("home/notes.txt", "mine");
             fs::permissions(_home, fs::perms::all | fs::perms::sticky_bit);
         },
         "other users may write in it"},
        {"another user's", [&] { std::ignore = chown(_home.c_str(), PLAIN_USER, PLAIN_USER); },
         "belongs to another user"}};
    for (const auto& [what, make, line] : homes) {
        fs::remove_all(_home);
        fs::create_directory(_home);
        make();
        const log::Capture log;

        Storage(_home).store("user").save("club", 7);

        // The expression has to match the whole log and allows a line break only at its end, so a
        // second line would fail it.
        EXPECT_THAT(log.text(), testing::MatchesRegex(fmt::format("[^\n]*/home [^\n]*{}[^\n]*\n", line))) << what;
    }
}

// Provokes the moment between looking at a file and changing its mode. If a start looked at the
// open file and then changed the mode by name, the link could have taken the place in between, and
// mine.txt would lose its 644.
TEST_F(DataHomes, ALinkPutInPlaceOfAFileMeanwhileNeverHasItsTargetChanged) {
    const std::string target = _folder.write("mine.txt", "mine");
    fs::permissions(target, OPEN_FILE);
    fs::create_directory(_home);
    std::atomic<bool> done = false;
    // Puts a link and an open file in turn under a name of the game's, each whole at once.
    std::thread swapper([&] {
        const std::string name = _home + "/stores.db-journal";
        for (int round = 0; !done; ++round) {
            const std::string link = fmt::format("{}/link-{}", _folder.path(), round);
            const std::string file = fmt::format("{}/file-{}", _folder.path(), round);
            fs::create_symlink(target, link);
            // Renaming replaces the name in one step, so after the first round a start finds
            // either the link or the file there, never a gap.
            fs::rename(link, name);
            // The mode of 644 gives each start something to close; a file already closed might not
            // be touched at all.
            fs::permissions(_folder.write(fmt::format("file-{}", round), ""), OPEN_FILE);
            fs::rename(file, name);
        }
    });
    constexpr int STARTS = 20'000;
    // Many starts, since only a few may hit the moment; the loop ends early once the target has
    // changed.
    for (int start = 0; start < STARTS && modeOf(target) == OPEN_FILE; ++start) {
        const DataHome home(_home);
    }
    // The thread has to be joined before it goes out of scope, as destroying a running std::thread
    // ends the program.
    done = true;
    swapper.join();

    EXPECT_EQ(modeOf(target), OPEN_FILE);
}

// Plants something other than the user's own file under one of the database's names. The start has
// to name the file and the reason in one line, keep its values in memory, and leave the user's
// real database untouched.
TEST_F(DataHomes, OpenNothingAsADatabaseThatIsNoFileOfTheirUser) {
    const std::string elsewhere = _folder / "elsewhere.db";
    struct Planted {
        std::string what;
        std::string file;
        std::function<void(const std::string& path)> plant;
        std::string reason;
    };
    // Opening a pipe can wait for ever for its other end, which is what the alarm in the child
    // guards against.
    const auto pipe = [](const std::string& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); };
    const std::vector<Planted> planted{{"a pipe", "stores.db", pipe, "it is not a file"},
                                       {"a pipe as the log", "stores.db-wal", pipe, "it is not a file"},
                                       {"a pipe as the log's index", "stores.db-shm", pipe, "it is not a file"},
                                       {"a link to the user's file", "stores.db",
                                        [&](const std::string& path) { fs::create_symlink(elsewhere, path); },
                                        "it is a link"},
                                       {"a file of another user's", "stores.db",
                                        [&](const std::string& path) {
                                            fs::copy_file(elsewhere, path);
                                            fs::permissions(path, fs::perms::all);
                                            std::ignore = chown(path.c_str(), PLAIN_USER, PLAIN_USER);
                                        },
                                        "it belongs to another user"}};
    for (const auto& [what, file, plant, reason] : planted) {
        fs::remove_all(_home);
        Storage(_home).store("user").save("name", "Ada");
        // The real database moves out of the home and keeps "Ada", so a start that followed the
        // link would find it, and a write through the link would show in its bytes.
        fs::rename(_home + "/stores.db", elsewhere);
        fs::remove(_home + "/stores.db-wal");
        fs::remove(_home + "/stores.db-shm");
        plant(_home + "/" + file);
        const std::string before = readFile(elsewhere);

        const std::string start = inChild([&] {
            // If the start hangs, the signal ends the child after 30 seconds; inChild then reports
            // the signal and the match fails.
            alarm(30);
            const log::Capture log;
            Storage storage(_home);
            storage.store("user").save("name", "Grace");
            return fmt::format("{}; {}", storage.store("user").get("name").asText(), log.text());
        });

        EXPECT_THAT(start,
                    testing::MatchesRegex(fmt::format("Grace; [^\n]*{}: {}; going on without saving\n", file, reason)))
            << what;
        // Compares inside EXPECT_TRUE, so that a failure does not print a whole database.
        EXPECT_TRUE(readFile(elsewhere) == before) << what;
        // Holds for the link and for the copied file. The pipes are passed over, as reading one
        // could wait for ever.
        if (fs::is_regular_file(_home + "/" + file)) {
            EXPECT_TRUE(readFile(_home + "/" + file) == before) << what;
        }
    }
}

TEST_F(DataHomes, ThatCannotBeWrittenAreReadAndTheGameGoesOnWithoutSaving) {
    Storage(_home).store("user").save("name", "Ada");
    Storage(_home).setEncryptedItem("id", "the device's id");
    // Root could write in spite of the mode, so the home goes to the plain user that the child
    // becomes. Without root this does nothing, and the test's own user is held by the mode.
    handToPlainUser(_home);
    fs::permissions(_home, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string start = inChild([&] {
        becomePlainUser();
        const log::Capture log;
        Storage storage(_home);
        // Read before anything is set, so it shows what came from disk; the values read later come
        // from memory.
        const std::string found = storage.store("user").get("name").asText() + " " + *storage.encryptedItem("id");
        storage.store("user").save("name", "Grace");
        storage.setEncryptedItem("id", "a stranger's id");
        return fmt::format("{}, then {}; {}", found, storage.store("user").get("name").asText(), log.text());
    });
    // Undone before the checks, because they open the home again as this process's own.
    fs::permissions(_home, fs::perms::owner_all);
    takeBackFromPlainUser(_home);

    EXPECT_THAT(start, testing::MatchesRegex("Ada the device's id, then Grace; [^\n]*without saving\n"));
    EXPECT_EQ(Storage(_home).store("user").get("name"), Value("Ada"));
    EXPECT_EQ(Storage(_home).encryptedItem("id"), "the device's id");
}

TEST_F(DataHomes, PastAFileSizeLimitSavingStopsWithOneLineAndWhatWasSavedStays) {
    Storage(_home).store("user").save("name", "Ada");

    const std::string run = inChild([&] {
        // As the programs do.
        std::signal(SIGXFSZ, SIG_IGN);
        const log::Capture log;
        Storage storage(_home);
        // 16,384 bytes, less than the 20,000 of the padding, so the first save in the loop already
        // goes past it.
        constexpr rlim_t LIMIT = 16 * 1024;
        const rlimit limit{.rlim_cur = LIMIT, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int round = 0; round < 20; ++round) {
            storage.store("user").save("padding", std::string(20'000, static_cast<char>('a' + round)));
            storage.store("user").save("name", "Grace");
        }
        return fmt::format("{}; {}", storage.store("user").get("name").asText(), log.text());
    });

    // Forty saves are tried after the limit is set, but one line has to do for all of them.
    EXPECT_THAT(run, testing::MatchesRegex("Grace; \"user\" cannot be saved[^\n]*\n"));
    EXPECT_EQ(Storage(_home).store("user").get("name"), Value("Ada"));
}

} // namespace
} // namespace brisvale::test
