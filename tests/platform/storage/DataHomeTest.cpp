#include "platform/core/LogCapture.h"
#include "platform/storage/Database.h"
#include "platform/storage/InChild.h"
#include "platform/storage/Storage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace brisvale::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr fs::perms OTHERS = fs::perms::group_all | fs::perms::others_all;
constexpr fs::perms OPEN_FILE =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

/// Each file in the folder that others may read or write, with its mode in octal.
std::vector<std::string> openToOthers(const std::string& folder) {
    std::vector<std::string> open;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (const fs::perms mode = entry.status().permissions(); (mode & OTHERS) != fs::perms::none) {
            open.push_back(fmt::format("{} {:o}", entry.path().filename().string(), static_cast<int>(mode)));
        }
    }
    return open;
}

fs::perms modeOf(const std::string& path) {
    return fs::status(path).permissions();
}

class DataHomes : public testing::Test {
protected:
    /// Leaves the data home as a version that made it open to everybody did, with a copy of a damaged file.
    void makeOpenHome() const {
        Storage(_home).store("user").save("name", "Ada");
        _folder.write("home/stores.db.damaged-1", "rubbish");
        for (const fs::directory_entry& entry : fs::directory_iterator(_home)) {
            fs::permissions(entry.path(), OPEN_FILE);
        }
        fs::permissions(_home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }

    TemporaryFolder _folder;
    std::string _home = _folder / "home";
};

TEST_F(DataHomes, AreOpenOnlyToTheirUser) {
    const std::vector<std::pair<std::string, std::function<void()>>> homes{
        {"made now", [] {}}, {"made open by an earlier version", [&] { makeOpenHome(); }}};
    for (const auto& [what, make] : homes) {
        fs::remove_all(_home);
        make();
        Storage storage(_home);
        storage.store("user").save("club", 7);
        storage.setEncryptedItem("id", "x");

        EXPECT_EQ(modeOf(_home), fs::perms::owner_all) << what;
        EXPECT_THAT(openToOthers(_home), testing::IsEmpty()) << what;
        EXPECT_TRUE(fs::exists(_home + "/stores.db-wal")) << "the log is checked too";
    }
    EXPECT_EQ(Storage(_home).store("user").get("name"), Value("Ada"));
}

TEST_F(DataHomes, ASharedFolderIsLeftOpenButTheGamesFilesAreClosed) {
    makeOpenHome();
    const std::string notes = _folder.write("home/notes.txt", "mine");
    fs::permissions(notes, OPEN_FILE);
    const log::Capture log;

    Storage(_home).store("user").save("club", 7);

    EXPECT_THAT(openToOthers(_home), testing::ElementsAre("notes.txt 644"));
    EXPECT_NE(modeOf(_home) & OTHERS, fs::perms::none);
    EXPECT_THAT(log.text(), HasSubstr("other files than the game's"));
}

TEST_F(DataHomes, ThatCannotBeWrittenAreReadAndTheGameGoesOnWithoutSaving) {
    Storage(_home).store("user").save("name", "Ada");
    Storage(_home).setEncryptedItem("id", "the device's id");
    handToPlainUser(_home);
    fs::permissions(_home, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string start = inChild([&] {
        becomePlainUser();
        const log::Capture log;
        Storage storage(_home);
        const std::string found = storage.store("user").get("name").asText() + " " + *storage.encryptedItem("id");
        storage.store("user").save("name", "Grace");
        storage.setEncryptedItem("id", "a stranger's id");
        return fmt::format("{}, then {}; {}", found, storage.store("user").get("name").asText(), log.text());
    });
    fs::permissions(_home, fs::perms::owner_all);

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
        constexpr rlim_t LIMIT = 16 * 1024;
        const rlimit limit{.rlim_cur = LIMIT, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int round = 0; round < 20; ++round) {
            storage.store("user").save("padding", std::string(20'000, static_cast<char>('a' + round)));
            storage.store("user").save("name", "Grace");
        }
        return fmt::format("{}; {}", storage.store("user").get("name").asText(), log.text());
    });

    EXPECT_THAT(run, testing::MatchesRegex("Grace; \"user\" cannot be saved[^\n]*\n"));
    EXPECT_EQ(Storage(_home).store("user").get("name"), Value("Ada"));
}

} // namespace
} // namespace brisvale::test
