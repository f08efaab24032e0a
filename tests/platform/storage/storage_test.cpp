/*
 * Checks the settings store and the data folder against real files in a temporary folder. Most
 * tests let one store write, end it, and open another on the same file, so that what they compare
 * has come from the disk. In between they damage the file, remove its copy or kill the writing
 * process. The blocks around the stores matter, since the end of a store also saves what is still
 * unsaved.
 */
#include "platform/headless/recording_log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite_store.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// `folder` stands before `file`, whose path is built from it. No test hands `log` to a store, yet
// the store's errors are expected in it.
class SqliteStoreTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder.Path() / "settings.db";
    RecordingLog log;
};

TEST_F(SqliteStoreTest, KeepsValuesTypesAndDeletionsAcrossRestarts) {
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after 27 of the 29 bytes. It serves as key and as value, so quotes, the zero and a byte that
    // is not UTF-8 must pass through both.
    const std::string hostile("'); DROP TABLE settings; --\0\xff", 29);
    const SettingsStore::Values expected{{"Gems", -7}, {"Timer", 2.0f}, {"Digits", "12"}, {hostile, hostile}};
    {
        SqliteStore store(file);
        store.SetInt("Gone", 1);
        store.SetString("Gems", "was a text");
        // Puts "Gone" and the text under "Gems" into the file, so that the later calls must delete
        // and retype stored rows and not just pending changes. Those calls are saved by the end of
        // the store.
        store.Save();
        store.SetInt("Gems", -7);
        store.SetFloat("Timer", 2);
        store.SetString("Digits", "12");
        store.SetString(hostile, hostile);
        store.DeleteKey("Gone");
    }
    {
        SqliteStore store(file);
        EXPECT_EQ(store.All(), expected);
        // A text is not converted, even if it reads as a number: the default 5 comes back, not 12.
        EXPECT_EQ(store.GetInt("Digits", 5), 5);
        store.DeleteAllExcept({"Gems", "Absent"});
    }
    EXPECT_EQ(SqliteStore(file).All(), (SettingsStore::Values{{"Gems", -7}}));
    EXPECT_THAT(log.lines, IsEmpty());
}

// Also those that an older version left readable to all.
TEST_F(SqliteStoreTest, OnlyTheOwnerCanReadItsFiles) {
    for (const char* made : {"settings.db", "lock"}) {
        folder.Write(made, "");
        fs::permissions(folder.Path() / made, fs::perms::all);
    }
    const DataFolder data(folder.Path());
    SqliteStore store(file);
    store.SetString("GuestLoginAccount", "secret");
    store.Save();
    // The store and the data folder are still open here, so files that exist only while they are
    // in use are checked too.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
}

constexpr int kKeyCount = 200;

// Saves ever higher generations of all keys, and reports each on `pipe` once it is saved.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int pipe) {
    SqliteStore store(file);
    // Goes on from what the last round left in the file, so generations keep rising from round to
    // round.
    for (int generation = store.GetInt("0") + 1;; ++generation) {
        for (int key = 0; key < kKeyCount; ++key) store.SetInt(std::to_string(key), generation);
        // Makes each save rewrite far more than one page, with a letter that changes each time:
        // generation 27 gives 27 % 26 = 1, a "b".
        store.SetString("padding", std::string(20'000, static_cast<char>('a' + generation % 26)));
        store.Save();
        if (write(pipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(SqliteStoreTest, AProcessKilledDuringSavesComesBackWithTheOldOrTheNewValues) {
    for (int round = 0; round < 25; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(file, pipeEnds[1]);
        // While the parent held a writing end of its own, the draining loop below would never see
        // the end of the pipe.
        close(pipeEnds[1]);

        int reported = 0;
        ASSERT_GT(read(pipeEnds[0], &reported, sizeof reported), 0);
        // Waits from 0 up to 24 * 230 = 5520 microseconds, so that over the rounds the kill lands
        // at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 230));
        kill(child, SIGKILL);
        // After this the child is surely dead and writes no more. Draining the pipe then leaves
        // its last report in `reported`, which a read of nothing does not change.
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &reported, sizeof reported) > 0) continue;
        close(pipeEnds[0]);

        const SqliteStore store(file);
        const int generation = store.GetInt("0");
        // A kill between a save and its report leaves the file one ahead: with 7 reported, the
        // file may hold 7 or 8. Every key must then hold that same number, as a mixture would be
        // half a save.
        ASSERT_THAT(generation, testing::AnyOf(reported, reported + 1));
        for (int key = 0; key < kKeyCount; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), generation);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SqliteStoreTest, EachDamagedFileIsSetAsideUntouchedAndReplaced) {
    SqliteStore(file).SetString("Long", std::string(30'000, 'x'));
    const std::string sound = folder.Read("settings.db");
    // In turn no database at all, a file cut in half, and a file with 100 bytes overwritten from
    // offset 4096 on.
    const std::string damaged[] = {
        std::string(500, '?'),
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 100, 100, '\xee'),
    };

    // A journal left of an earlier damaged file keeps its name.
    folder.Write("settings.db.damaged-1-wal", "earlier");
    int number = 1;
    for (const std::string& content : damaged) {
        // The first damaged file gets number 2, since the journal written above already takes
        // number 1.
        const std::string aside = "settings.db.damaged-" + std::to_string(++number);
        folder.Write("settings.db", content);
        // With the copy in place, the store would bring values back from it instead of starting
        // empty.
        fs::remove(folder.Path() / "settings.db.last-good");
        {
            SqliteStore store(file);
            EXPECT_THAT(store.All(), IsEmpty());
            store.SetInt("Gems", number);
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(aside)));
        // Compared inside EXPECT_TRUE so that a failure prints the name and not the binary
        // contents.
        EXPECT_TRUE(folder.Read(aside) == content) << aside;
        EXPECT_EQ(SqliteStore(file).GetInt("Gems"), number);
    }
    EXPECT_EQ(folder.Read("settings.db.damaged-1-wal"), "earlier");
}

// Four bytes over each page in turn: the account, the device and the stars come back, from what the damaged
// file still gives or from the copy of the last sound start; a key saved since then comes from the damaged
// file.
TEST_F(SqliteStoreTest, ADamagedFileKeepsWhatCanStillBeRead) {
    constexpr int kLevels = 300;
    const auto starsKey = [](int level) { return fmt::format("Level.{:03}.StarsCount", level); };
    {
        SqliteStore store(file);
        store.SetString("GuestLoginAccount", "guest-1234");
        store.SetString("DeviceId", "device-5678");
        // Gives 2, 3, 1, 2 and so on, never the 0 that a lost key would read as.
        for (int level = 1; level <= kLevels; ++level) store.SetInt(starsKey(level), level % 3 + 1);
    }
    {
        SqliteStore store(file);
        store.SetInt("ZZ.SavedLater", 7);
    }
    const std::string sound = folder.Read("settings.db");
    const std::string copy = folder.Read("settings.db.last-good");
    constexpr std::size_t kPage = 4096;
    ASSERT_GT(sound.size(), 3 * kPage);

    int rescuedLater = 0;
    for (std::size_t page = 0; page < sound.size() / kPage; ++page) {
        // Each round damages a fresh copy of the sound file, so a single page is hit at a time.
        // Offset 100 in page 0 lies just behind the SQLite file header, which stays whole.
        folder.Write("settings.db", std::string(sound).replace(page * kPage + 100, 4, "\xde\xad\xbe\xef"));
        folder.Write("settings.db.last-good", copy);
        {
            const SqliteStore store(file);
            EXPECT_EQ(store.GetString("GuestLoginAccount"), "guest-1234") << "page " << page;
            EXPECT_EQ(store.GetString("DeviceId"), "device-5678") << "page " << page;
            for (int level = 1; level <= kLevels; ++level) {
                ASSERT_EQ(store.GetInt(starsKey(level)), level % 3 + 1)
                    << "page " << page << ", level " << level;
            }
            // This key may be lost when the damage hits its own page, so it is counted, and one
            // rescue over all pages is enough.
            rescuedLater += store.GetInt("ZZ.SavedLater") == 7;
        }
        log.lines.clear();
        EXPECT_EQ(SqliteStore(file).GetString("GuestLoginAccount"), "guest-1234");
    }
    EXPECT_GT(rescuedLater, 0);
    EXPECT_THAT(log.lines, IsEmpty());
}

// The copy follows each save, so a file damaged after its first run still has what that run stored. A file
// cut to nothing is damaged while its copy holds something, and a new file otherwise.
TEST_F(SqliteStoreTest, AFileDamagedAfterItsFirstRunComesBackFromItsCopy) {
    {
        SqliteStore store(file);
        store.SetString("GuestLoginAccount", "guest-1234");
        store.Save();
        store.SetInt("Level.001.StarsCount", 3);
    }
    const std::string sound = folder.Read("settings.db");
    const std::string copy = folder.Read("settings.db.last-good");
    for (const std::string& damaged : {std::string(), sound.substr(0, 4000), std::string(4096, 'x')}) {
        folder.Write("settings.db", damaged);
        folder.Write("settings.db.last-good", copy);
        {
            const SqliteStore store(file);
            EXPECT_EQ(store.GetString("GuestLoginAccount"), "guest-1234") << damaged.size();
            EXPECT_EQ(store.GetInt("Level.001.StarsCount"), 3) << damaged.size();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is damaged"))) << damaged.size();
    }

    fs::remove(folder.Path() / "settings.db.last-good");
    folder.Write("settings.db", "");
    EXPECT_EQ(SqliteStore(file).GetString("GuestLoginAccount"), "");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// A copy costs several saves, so only a save that changes a key worth it makes one.
TEST_F(SqliteStoreTest, OnlyASaveOfAKeyWorthItRefreshesTheCopy) {
    // The second argument picks the keys worth a copy. Saving "Gems" must leave the copy byte for
    // byte as it was at the start.
    SqliteStore store(file, [](std::string_view key) { return key == "GuestLoginAccount"; });
    const std::string atStart = folder.Read("settings.db.last-good");
    store.SetInt("Gems", 3);
    store.Save();
    EXPECT_EQ(folder.Read("settings.db.last-good"), atStart);
    store.SetString("GuestLoginAccount", "guest-1234");
    store.Save();
    EXPECT_NE(folder.Read("settings.db.last-good"), atStart);
}

TEST_F(SqliteStoreTest, AFailedSaveIsLoggedAndMadeGoodByTheNext) {
    SqliteStore store(file);
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    // Takes SQLite's write lock and keeps it, so the store cannot write until the rival is closed.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("Gems", 3);
    store.Save();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));

    sqlite3_close(rival);
    // Nothing was set since the failed save, so the store must have kept that change as still
    // unsaved.
    store.Save();
    EXPECT_EQ(SqliteStore(file).GetInt("Gems"), 3);
}

TEST(DataFolderTest, IsHeldByOneCopyAtATime) {
    const TempFolder parent;
    const fs::path path = parent.Path() / "new" / "data";
    // The braces make this a temporary, which lets go of the folder at once. With parentheses it
    // would declare a variable named `path`.
    const auto take = [&] { DataFolder{path}; };
    {
        const DataFolder first(path);
        EXPECT_THAT(take, testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(take());
    EXPECT_THROW(DataFolder{parent.Write("a file", "")}, std::runtime_error);
}

// An older version left the folder and some of its files open to others; a link leads out of the folder.
TEST(DataFolderTest, MakesWhatIsInItTheOwnersAloneAtEachStart) {
    const TempFolder parent;
    const fs::path path = parent.Path() / "data";
    const fs::path outside = parent.Write("outside", "");
    fs::create_directories(path / "older");
    for (const char* made :
         {"settings.db.damaged-1", "service.db.damaged-1-wal", "quillberry.log", "older/x"}) {
        fs::permissions(parent.Write("data/" + std::string(made), "guest-1234"), fs::perms::all);
    }
    fs::permissions(path, fs::perms::all);
    fs::permissions(outside, fs::perms::all);
    fs::create_symlink(outside, path / "link");

    const DataFolder data(path);
    // The bits that must be clear, those of the group and of others. The owner's own bits are left
    // open, since folders and files differ in them.
    constexpr auto kOwnerOnly = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(path).permissions() & kOwnerOnly, fs::perms::none);
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        // The status of a link is that of its target, which lies outside and must keep its
        // permissions.
        if (entry.is_symlink()) continue;
        EXPECT_EQ(entry.status().permissions() & kOwnerOnly, fs::perms::none) << entry;
    }
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::all);
}

}  // namespace
}  // namespace qb::platform
