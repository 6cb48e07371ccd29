/*
 * Checks what a Storage keeps from one start to the next: the stores and the sealed items in
 * stores.db, and the key to the items in items.key beside it. A start is played by constructing a
 * Storage on the same home, and the raw rows and files show what reached the disk. Damage and
 * foreign files are planted under the game's own names, while races and kills use forked processes
 * that report through pipes. Again and again the rule is that content which cannot be read is
 * kept, not overwritten.
 */
#include "platform/storage/Storage.h"

#include "platform/core/Files.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/storage/Database.h"
#include "platform/storage/InChild.h"
#include "platform/storage/Sealing.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace brisvale::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Stores : public testing::Test {
protected:
    /// Each kind and name, with its content, as the file holds them.
    std::vector<Database::Row> entries() const {
        // Uses a connection of its own, closed once the rows are returned. The fixed order lets
        // two results be compared as a whole and lets a test pick a row by its index.
        return Database(_home + "/stores.db", "").run("SELECT kind, name, content FROM entries ORDER BY kind, name");
    }

    TemporaryFolder _folder;
    std::string _home = _folder / "home";
};

TEST_F(Stores, KeepWhatWasFlushedUnderAnyName) {
    // Would lead out of the folder if it were used as a path, and would drop the table if it were
    // pasted into the SQL.
    const std::string name = "../x'; DROP TABLE entries; --";
    {
        Storage storage(_home);
        storage.store(name).save("record", 1534);
        // Set but not flushed, and closing the Storage must not save it either: only `record` is
        // expected afterwards.
        storage.store(name).set("unsaved", true);
        storage.store("cleared").save("a", 1);
        storage.store("cleared").clear();
        storage.store("cleared").flush();
    }
    Storage storage(_home);

    EXPECT_EQ(storage.store(name).content(), (Value::Record{{"record", 1534}}));
    EXPECT_TRUE(storage.store("cleared").empty());
    // The home is the only entry, so the name with "../" made no file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder.path()), {}), 1);
}

TEST_F(Stores, ItemsAreEncryptedUnderAPrivateKeyAndTamperingShows) {
    Storage(_home).setEncryptedItem("id", "the device's id");
    Storage(_home).setEncryptedItem("other", "something else");

    EXPECT_EQ(Storage(_home).encryptedItem("id"), "the device's id");
    EXPECT_THAT(readFile(_home + "/stores.db"), Not(HasSubstr("the device's id")));
    EXPECT_EQ(fs::status(_home + "/items.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Puts the content of "other" under the name "id", replacing the row that was there. It is
    // genuine and sealed with the right key, so it can only be refused because the seal is tied to
    // the name.
    Database(_home + "/stores.db", "").run("UPDATE OR REPLACE entries SET name = 'id' WHERE name = 'other'");
    EXPECT_EQ(Storage(_home).encryptedItem("id"), std::nullopt);
}

TEST_F(Stores, ADamagedFileIsSetAsideAndSavingGoesOn) {
    // Neither file is what its name says: this one lacks SQLite's header, and the key has five
    // bytes. Both have to be set aside unchanged while new ones take their place.
    const std::string rubbish(5000, 'x');
    _folder.write("home/stores.db", rubbish);
    _folder.write("home/items.key", "short");

    Storage(_home).store("a").save("b", 1);
    Storage(_home).setEncryptedItem("id", "x");

    EXPECT_EQ(Storage(_home).store("a").get("b"), Value(1));
    EXPECT_EQ(Storage(_home).encryptedItem("id"), "x");
    EXPECT_EQ(readFile(_home + "/stores.db.damaged-1"), rubbish);
    EXPECT_EQ(readFile(_home + "/items.key.damaged-1"), "short");
}

// A key that cannot be read is not a damaged key. No new key may replace it and nothing may be
// saved, since the sealed items open again once the key can be read.
TEST_F(Stores, WhileTheKeyCannotBeReadTheSealedItemsStayAsTheyAre) {
    Storage(_home).setEncryptedItem("id", "the device's id");
    const std::vector<Database::Row> before = entries();
    const std::string key = _home + "/items.key";
    const std::string kept = _folder / "kept.key";

    struct Blocker {
        std::string what;
        std::function<void()> block;
    };
    const std::vector<Blocker> blockers{
        {"a file that its user may not read", [&] { fs::permissions(key, fs::perms::none); }},
        {"a folder",
         [&] {
             fs::rename(key, kept);
             fs::create_directory(key);
         }},
        {"a pipe", [&] {
             fs::rename(key, kept);
             mkfifo(key.c_str(), S_IRUSR | S_IWUSR);
         }}};
    for (const auto& [what, block] : blockers) {
        // Comes before the handover, so that what is planted also belongs to the plain user and is
        // refused for its kind or its mode, not for its owner.
        block();
        handToPlainUser(_home);
        const std::string start = inChild([&] {
            becomePlainUser();
            const log::Capture log;
            Storage storage(_home);
            // Asked before the new item is set, because from then on the item is answered from
            // memory.
            const bool none = storage.encryptedItem("id") == std::nullopt;
            storage.setEncryptedItem("id", "a stranger's id");
            return fmt::format("{} {}, {}", none, storage.encryptedItem("id").value_or(""), log.text());
        });
        takeBackFromPlainUser(_home);
        // Only the folder and the pipe moved the real key away. Either can be taken off with a
        // plain remove, as the folder is empty; in the first case the key never moved and only
        // needs its mode back.
        if (fs::is_regular_file(kept)) {
            fs::remove(key);
            fs::rename(kept, key);
        }
        fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write);

        EXPECT_THAT(start, testing::MatchesRegex("true a stranger's id, [^\n]*items.key cannot be read[^\n]*\n"))
            << what;
        EXPECT_EQ(entries(), before) << what;
        EXPECT_EQ(Storage(_home).encryptedItem("id"), "the device's id") << what;
    }
}

TEST_F(Stores, WhatCouldNotBeReadIsNeverSavedOverInThatStart) {
    Storage(_home).store("user").save("name", "Ada");
    Storage(_home).setEncryptedItem("id", "the device's id");
    const std::vector<Database::Row> before = entries();
    const log::Capture log;

    Storage storage(_home);
    // For a moment, SQLite can have no more memory.
    sqlite3_hard_heap_limit64(sqlite3_memory_used());
    const bool storeEmpty = storage.store("user").empty();
    const bool noItem = storage.encryptedItem("id") == std::nullopt;
    // Zero lifts the limit, so the saves below have memory enough. If they leave "user" and "id"
    // alone, it is because the failed reads are remembered, and that for each store and item by
    // itself.
    sqlite3_hard_heap_limit64(0);
    EXPECT_TRUE(storeEmpty && noItem);
    storage.store("user").save("club", 7);
    storage.setEncryptedItem("id", "a new id");
    storage.store("other").save("a", 1);

    EXPECT_EQ(storage.store("user").get("club"), Value(7)) << "kept for this start";
    EXPECT_EQ(storage.encryptedItem("id"), "a new id");
    EXPECT_THAT(log.text(), HasSubstr("\"user\" cannot be read"));
    EXPECT_EQ(Storage(_home).store("user").content(), (Value::Record{{"name", "Ada"}}));
    EXPECT_EQ(Storage(_home).encryptedItem("id"), "the device's id");
    EXPECT_EQ(Storage(_home).store("other").get("a"), Value(1)) << "the rest is saved";
}

TEST_F(Stores, ACopyThatIsKeptNeverReplacesAnEarlierOne) {
    Storage(_home).setEncryptedItem("id", "first");
    // The third column, the sealed content.
    const Value firstSealed = entries().at(0).at(2);

    // Each start finds a key that is no key, and begins anew with a key of its own.
    _folder.write("home/items.key", "short");
    {
        Storage storage(_home);
        EXPECT_EQ(storage.encryptedItem("id"), std::nullopt);
        // Takes the place of the first item, whose content must by now be kept in a row of another
        // kind.
        storage.setEncryptedItem("id", "second");
    }
    // The rows are sorted by kind, so "damaged" is at 0 and the new "item" at 1.
    const Value secondSealed = entries().at(1).at(2);
    _folder.write("home/items.key", "shorter");
    EXPECT_EQ(Storage(_home).encryptedItem("id"), std::nullopt);
    EXPECT_EQ(Storage(_home).encryptedItem("id"), std::nullopt) << "the same damage a second time";

    // The last two starts could not open the second item: they kept one copy of it as "damaged-2",
    // not two, and left the item itself in its place.
    EXPECT_EQ(entries(),
              (std::vector<Database::Row>{
                  {"damaged", "id", firstSealed}, {"damaged-2", "id", secondSealed}, {"item", "id", secondSealed}}));
    EXPECT_EQ(readFile(_home + "/items.key.damaged-1"), "short");
    EXPECT_EQ(readFile(_home + "/items.key.damaged-2"), "shorter");
}

/// Starts games that look for the key at once, and returns the key that each found.
std::vector<std::string> keysOfGamesStartedTogether(const std::string& path) {
    // Each child waits on one shared pipe to which nothing is ever written. Closing its last write
    // end lets all of them go at once, which makes a race for the key as likely as possible.
    constexpr int GAMES = 32;
    std::array<int, 2> start{};
    EXPECT_EQ(pipe(start.data()), 0);
    std::vector<std::pair<pid_t, int>> games;
    for (int game = 0; game < GAMES; ++game) {
        std::array<int, 2> answer{};
        EXPECT_EQ(pipe(answer.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Needed in each child: a write end left open anywhere would keep all the games
            // waiting.
            close(start[1]);
            char go = 0;
            std::ignore = read(start[0], &go, 1);
            const std::string key = installationKey(path).value_or("none");
            std::ignore = write(answer[1], key.data(), key.size());
            _exit(0);
        }
        close(answer[1]);
        games.emplace_back(child, answer[0]);
    }
    close(start[0]);
    close(start[1]);
    std::vector<std::string> keys;
    for (const auto& [child, answer] : games) {
        // Longer than the 32 bytes of a key, so a key that is too long would show. A failed read
        // gives -1, which is raised to 0 and yields an empty string.
        std::string key(64, '\0');
        key.resize(static_cast<std::size_t>(std::max<ssize_t>(read(answer, key.data(), key.size()), 0)));
        keys.push_back(key);
        close(answer);
        waitpid(child, nullptr, 0);
    }
    return keys;
}

TEST_F(Stores, GamesThatStartTogetherOnAKeyOfTheWrongSizeAgreeOnTheNewKey) {
    for (int round = 0; round < 10; ++round) {
        fs::remove_all(_home);
        _folder.write("home/items.key", "short");

        const std::vector<std::string> keys = keysOfGamesStartedTogether(_home + "/items.key");

        // All games have to hold the key that is in the file at the end. That the short one was
        // set aside only once shows that no game took another's new key for a damaged one.
        ASSERT_THAT(keys, testing::Each(readFile(_home + "/items.key"))) << round;
        ASSERT_EQ(readFile(_home + "/items.key.damaged-1"), "short");
        ASSERT_FALSE(fs::exists(_home + "/items.key.damaged-2"));
    }
}

TEST_F(Stores, OnlyAKeyOfTheirUsersOwnIsUsed) {
    Storage(_home).setEncryptedItem("id", "the device's id");
    const std::vector<Database::Row> before = entries();
    const std::string key = _home + "/items.key";
    // Has the right size, so it can be refused only for its owner or for being a link. It lies
    // outside the home.
    const std::string theirs = _folder.write("theirs.key", std::string(32, 'k'));
    const std::vector<std::pair<std::string, std::function<void()>>> planted{
        {"another user's key",
         [&] {
             fs::copy_file(theirs, key);
             std::ignore = chown(key.c_str(), PLAIN_USER, PLAIN_USER);
         }},
        {"a link to a key", [&] { fs::create_symlink(theirs, key); }}};
    for (const auto& [what, plant] : planted) {
        fs::rename(key, _folder / "kept.key");
        plant();
        const log::Capture log;
        {
            Storage storage(_home);
            EXPECT_EQ(storage.encryptedItem("id"), std::nullopt) << what;
            storage.setEncryptedItem("id", "a stranger's id");
        }
        // Takes away the link and not the key it leads to; then the real key returns, so that the
        // checks below can open the item with it.
        fs::remove(key);
        fs::rename(_folder / "kept.key", key);

        EXPECT_THAT(log.text(), HasSubstr("items.key cannot be read")) << what;
        // Neither the stranger's item nor a damaged copy of the old one may have been written.
        EXPECT_EQ(entries(), before) << what;
        EXPECT_EQ(Storage(_home).encryptedItem("id"), "the device's id") << what;
    }
}

TEST_F(Stores, OnlyWhatAGameLeftWhileMakingTheKeyGoes) {
    Storage(_home).setEncryptedItem("id", "x");
    const std::string key = readFile(_home + "/items.key");
    // Three of these have to go: this one, the empty Ab34Cd, and Ef56Gh, a second name for the key
    // itself, whose removal loses nothing. The others stay, because they hold content of their
    // own, were set aside as damaged, carry another kind of name, or belong to another user.
    _folder.write("home/items.key.unfinished-Xy12Zq", "half a key");
    _folder.write("home/items.key.Ab34Cd", "");
    _folder.write("home/items.key.Qr12St", "notes");
    fs::create_hard_link(_home + "/items.key", _home + "/items.key.Ef56Gh");
    _folder.write("home/items.key.backup", key);
    _folder.write("home/items.key.Ij78Kl", std::string(32, 'k'));
    _folder.write("home/items.key.damaged-1", "an old key");
    const std::string theirs = _folder.write("home/items.key.unfinished-Mn90Op", "another user's");
    std::ignore = chown(theirs.c_str(), PLAIN_USER, PLAIN_USER);

    EXPECT_EQ(Storage(_home).encryptedItem("id"), "x");

    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(_home)) {
        left.push_back(entry.path().filename());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("stores.db", "items.key", "items.key.backup", "items.key.Ij78Kl",
                                                    "items.key.Qr12St", "items.key.damaged-1",
                                                    "items.key.unfinished-Mn90Op"));
    EXPECT_EQ(readFile(_home + "/items.key.backup"), key);
}

TEST_F(Stores, AnUnwritableHomeIsLoggedAndTheGameGoesOn) {
    const log::Capture log;
    // The parent of this home is a regular file, so the folder cannot be made, not even by root.
    Storage storage(_folder.write("file", "") + "/home");

    storage.store("a").save("b", 1);
    storage.setEncryptedItem("id", "x");

    EXPECT_EQ(storage.store("a").get("b"), Value(1));
    EXPECT_EQ(storage.encryptedItem("id"), "x");
    EXPECT_THAT(log.text(), HasSubstr("without saving"));
}

TEST_F(Stores, ATransactionThatThrowsLeavesNothing) {
    Database database(Database::IN_MEMORY, "CREATE TABLE t (n UNIQUE)");
    // The second insert breaks the UNIQUE rule, and the first one, which succeeded, has to be
    // undone with it.
    const auto insertTwice = [&] {
        database.run("INSERT INTO t VALUES (?)", {1});
        database.run("INSERT INTO t VALUES (?)", {1});
    };

    EXPECT_THROW(database.transaction(insertTwice), DatabaseError);
    EXPECT_TRUE(database.run("SELECT n FROM t").empty());
}

/// Large enough to span several pages of the file.
std::string paddingFor(int count) {
    // Neighbouring counts give different letters, so the padding shows which count it was saved
    // with.
    return std::string(20'000, static_cast<char>('a' + count % 26));
}

/// Counts up in a store and an item for ever, and tells the pipe each count once it is saved.
[[noreturn]] void writeUntilKilled(const std::string& home, int pipe) {
    Storage storage(home);
    Store& store = storage.store("counter");
    for (int count = store.get("count").asInt() + 1;; ++count) {
        // Only set here and saved together with the padding, so a kill must not leave the count of
        // one round beside the padding of another. The item is saved on its own and may be one
        // count behind.
        store.set("count", count);
        store.save("padding", paddingFor(count));
        storage.setEncryptedItem("counter", std::to_string(count));
        // Told only after both saves, so the disk is never behind the number in the pipe.
        std::ignore = write(pipe, &count, sizeof count);
    }
}

/// Returns the last count that the writer saved before the kill.
int killWriterAfter(const std::string& home, int microseconds) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        writeUntilKilled(home, ends[1]);
    }
    // With this copy closed, the reads below end when the writer is dead.
    close(ends[1]);
    int saved = 0;
    // Waits for the first saved count, so that the kill falls into the saving and not into the
    // start of the writer.
    EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
    usleep(microseconds);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Empties the pipe to reach the newest count; the read that finds the end leaves `saved` as it
    // is.
    while (read(ends[0], &saved, sizeof saved) > 0) {
    }
    close(ends[0]);
    return saved;
}

TEST_F(Stores, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
    SeededRandom random(1);
    // The home is kept from round to round, so each writer also has to start from what the last
    // kill left, and the count goes on rising. The fixed seed gives the same delays in each run.
    for (int round = 0; round < 200; ++round) {
        const int saved = killWriterAfter(_home, static_cast<int>(random.next() * 5000));

        Storage storage(_home);
        const Store& store = storage.store("counter");
        const int found = store.get("count").asInt();
        // The writer may die after saving and before telling: with 41 as the last count told, 42
        // may already be on disk, but nothing older than 41 and nothing newer than 42.
        ASSERT_THAT(found, testing::AnyOf(saved, saved + 1));
        ASSERT_EQ(store.get("padding").asText(), paddingFor(found));
        ASSERT_THAT(storage.encryptedItem("counter").value_or(""),
                    testing::AnyOf(std::to_string(saved), std::to_string(saved + 1)));
    }
}

} // namespace
} // namespace brisvale::test
