/*
 * Checks how the progress on the device and a server's record are brought together at login, and
 * what is reported back. LogIn plays the server's part: it fills the shell's record, forgets
 * earlier reports and calls the login listener. The tests store local stars before they load the
 * map, log in, and then compare the settings, the map and the reports. Each report is a copy of
 * the whole record at the time of sending, so it also holds entries that the server sent itself.
 */
#include "game/screens/map/map_test.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/online/recording_shell.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressSync : public MapTest {
protected:
    // As the shell does when the records arrive. Each entry is a level and its stars.
    void LogIn(const std::string& uid, int maxLevel, const std::vector<std::pair<int, int>>& entries = {}) {
        shell->record.Clear();
        shell->record.set_max_level(maxLevel);
        for (const auto& [level, stars] : entries) {
            level_info& entry = *shell->record.add_levels();
            entry.set_level(level);
            entry.set_star(stars);
        }
        // Cleared before the login, as the reports that the tests look at are sent during that
        // call.
        shell->sentRecords.clear();
        Scene::FindFirst<LoginListener>()->LoginWithFB(uid);
    }

    static std::vector<int> LocalStars(int count) {
        std::vector<int> stars;
        for (int level = 1; level <= count; ++level) stars.push_back(StoredStars(level));
        return stars;
    }

    // One field of each entry in the last report.
    std::vector<int> Sent(int (level_info::*field)() const) const {
        std::vector<int> values;
        // Without a report the result is empty and the comparison fails in the test, where back()
        // on an empty vector would be undefined.
        if (shell->sentRecords.empty()) return values;
        for (const level_info& entry : shell->sentRecords.back().levels()) values.push_back((entry.*field)());
        return values;
    }

    Ref<RecordingShell> shell = RecordingShell::Create();
};

TEST_F(ProgressSync, AServerThatIsAheadGivesItsStarsAndLearnsOfBetterOnes) {
    StoreStars({3, 1});
    LoadMap();
    LogIn("7", 4, {{1, 1}, {2, 2}, {3, 2}});

    // Throws away what was not saved, so the stars found below are those that the login itself has
    // saved.
    world.settings.DropUnsaved();
    // The better value wins for each level: 3 over 1, 2 over 1, and 2 over nothing. Level 4 has
    // been reached but not played.
    EXPECT_THAT(LocalStars(4), ElementsAre(3, 2, 2, 0));
    EXPECT_EQ(Map().CharacterLevel->Number, 4);
    EXPECT_EQ(shell->sentRecords.size(), 1u);
    EXPECT_THAT(Sent(&level_info::star), ElementsAre(3, 2, 2));

    // The server now has the same stars as the device, so there is nothing to tell it.
    LogIn("7", 4, {{1, 3}, {2, 2}, {3, 2}});
    EXPECT_THAT(shell->sentRecords, IsEmpty());
}

TEST_F(ProgressSync, AServerThatIsBehindGetsTheProgressAndKeepsItsBetterStars) {
    StoreStars({1, 2, 3});
    world.settings.SetInt(BestScoreKey(3), 4500);
    LoadMap();
    LogIn("7", 2, {{1, 3}});

    EXPECT_EQ(Node(1).StarsCount, 3);
    ASSERT_EQ(shell->sentRecords.size(), 2u) << "one for the level and one for the only score";
    EXPECT_EQ(shell->sentRecords.back().max_level(), 4);
    // Level 1 keeps the server's 3 over the local 1, levels 2 and 3 come from the device, and
    // level 4 is listed without stars because it is the highest one reached.
    EXPECT_THAT(Sent(&level_info::star), ElementsAre(3, 2, 3, 0));
    EXPECT_THAT(Sent(&level_info::score), ElementsAre(0, 0, 4500, 0));
}

// Only levels of the map with 0 to 3 stars are taken, each once; the rest is left out and said so.
TEST_F(ProgressSync, OddEntriesDoNoHarm) {
    LoadMap();
    LogIn("7", 3,
          {{1, 2}, {1, 1}, {2, 1}, {2, 70}, {3, -5}, {0, 3}, {-1, 3}, {61, 2}, {65, 3}, {2'147'483'647, 1}});
    // The second entry for level 1 does not lower its 2 stars, and 70 and -5 are no star counts,
    // so level 2 keeps 1 and level 3 gets none.
    EXPECT_THAT(LocalStars(3), ElementsAre(2, 1, 0));
    EXPECT_EQ(LevelsMap::GetLastestReachedLevel(), 3);
    for (const int level : {0, -1, 61, 65, 2'147'483'647}) {
        EXPECT_FALSE(world.settings.HasKey(LevelStarsKey(level))) << level;
    }
    // One message covers all the entries that were dropped.
    EXPECT_EQ(world.log.Count("are left out"), 1);
}

// The level after the last is reached by winning the last; a higher or negative one counts as none.
TEST_F(ProgressSync, AHighestLevelThatTheMapCannotHaveCountsAsNone) {
    StoreStars({3, 3});
    LoadMap();
    for (const int odd : {2'147'483'647, 62, -5}) {
        LogIn("7", odd);
        ASSERT_FALSE(shell->sentRecords.empty()) << odd;
        // The first report shows what became of the server's number, the last one what the device
        // added: two levels with stars make level 3 the highest reached.
        EXPECT_EQ(shell->sentRecords.front().max_level(), 1) << odd;
        EXPECT_EQ(shell->sentRecords.back().max_level(), 3) << odd;
    }
    LogIn("7", 61);
    ASSERT_FALSE(shell->sentRecords.empty());
    EXPECT_EQ(shell->sentRecords.front().max_level(), 61);
}

TEST_F(ProgressSync, AReconnectInTheMiddleOfALevelStillReportsTheProgress) {
    StoreStars({1, 1});
    LoadMap();
    // The map is inactive during the login, so the report must not depend on it.
    Map().Object().SetActive(false);

    shell->connected = false;
    LogIn("7", 1);
    EXPECT_THAT(shell->sentRecords, IsEmpty());

    shell->connected = true;
    LogIn("7", 1);
    EXPECT_EQ(shell->record.max_level(), 3);
}

TEST_F(ProgressSync, AnotherUserStartsFromTheirOwnRecordAndKeepsTheirLogin) {
    StoreStars({3, 3, 3});
    LoadMap();
    // Ties the stars on the device to user 7, so that the next login is a change of user.
    LogIn("7", 0);
    const Ref<NetworkDataManager> dataManager = NetworkManager::dataManager;

    // Written before the login of user 8, to show that clearing the former user's progress spares
    // it.
    world.settings.SetString(shell_keys::kGuestLoginAccount, "guest-8");
    LogIn("8", 2, {{1, 1}});
    RunFrames(3);

    EXPECT_THAT(LocalStars(3), ElementsAre(1, 0, 0));
    EXPECT_EQ(Map().CharacterLevel->Number, 2);
    // A report here would mean that stars of user 7 had found their way into the record of user 8.
    EXPECT_THAT(shell->sentRecords, IsEmpty());
    EXPECT_EQ(world.settings.GetString(shell_keys::kGuestLoginAccount), "guest-8");
    EXPECT_EQ(world.settings.GetString("UserID"), "8");
    EXPECT_EQ(NetworkManager::dataManager, dataManager);
    EXPECT_EQ(Scene::FindAll<NetworkManager>().size(), 1u);
}

TEST_F(ProgressSync, AUserWhoChangesOnTheTitleScreenGetsTheirStarsOnceTheGameIsSetUp) {
    LoadMap();
    LogIn("7", 0);
    // An empty scene, so there is no map to take the stars when user 8 logs in. They have to be
    // kept until the game scene is loaded.
    resources.AddFile("Scenes/title.json", "{}");
    engine->LoadScene("title");
    LogIn("8", 2, {{1, 2}});
    RunFrames(3);

    engine->LoadScene("game");
    RunFrames(3);
    EXPECT_EQ(Node(1).StarsCount, 2);
}

TEST_F(ProgressSync, AWinSendsOnlyWhatIsNews) {
    LoadMap();
    NetworkDataManager& data = *NetworkManager::dataManager;
    data.SetPlayerScore(1, 900);
    data.SetPlayerLevel(2);
    EXPECT_THAT(shell->sentRecords, IsEmpty()) << "not logged in";

    LogIn("7", 6);
    // A score of 0 and a level that the server knows already are no news.
    data.SetPlayerScore(5, 0);
    data.SetPlayerLevel(6);
    EXPECT_THAT(shell->sentRecords, IsEmpty());

    // SetStars is given just the level, so the stars have to be in the settings before it is
    // called.
    world.settings.SetInt(LevelStarsKey(6), 2);
    data.SetPlayerScore(6, 900);
    data.SetPlayerLevel(7);
    data.SetStars(6);
    EXPECT_EQ(shell->sentRecords.back().max_level(), 7);
    // The login brought no entries, so the single one is that of level 6, with its stars and score
    // together.
    EXPECT_THAT(Sent(&level_info::star), ElementsAre(2));
    EXPECT_THAT(Sent(&level_info::score), ElementsAre(900));
}

}  // namespace
}  // namespace qb
