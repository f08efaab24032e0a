/*
 * Checks the level map: which nodes are open, how the character moves, which events are raised and
 * what the progress store keeps. Stars are stored before the map loads, because they decide the
 * open nodes and the character's place. The fixture subscribes to the three map events and writes
 * them to one list, so tests can check both that an event came and in what order.
 */
#include "engine/render/camera.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/map/map_test.h"
#include "game/screens/map/waypoints_mover.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelMap : public MapTest {
protected:
    LevelMap() {
        LevelsMap::LevelSelected.Subscribe(&listener, Note("selected"));
        LevelsMap::LevelReached.Subscribe(&listener, Note("reached"));
        LevelsMap::OnLevelReached.Subscribe(&listener, [this] { heard.emplace_back("walked"); });
    }

    // The text is captured by value, because the returned function is called long after the
    // parameter has gone.
    std::function<void(LevelReachedEventArgs)> Note(const std::string& what) {
        return [this, what](LevelReachedEventArgs args) {
            heard.push_back(what + " " + std::to_string(args.Number));
        };
    }

    static Vec2 OnScreen(int number) {
        return Camera::Main()->WorldToScreen(Node(number).Object().Position());
    }
    // Measured to the node's path pivot, the point where the character stands, and not to the node
    // itself.
    static float CharacterDistanceTo(int number) {
        return Distance(Map().WaypointsMover->Object().Position(), Node(number).PathPivot->Position());
    }
    // Each Active() is a bool and adds 0 or 1, so the sum is the number of stars shown.
    static int ShownStars(int number) {
        const MapLevel& node = Node(number);
        return node.Star1->Active() + node.Star2->Active() + node.Star3->Active();
    }

    // The click is only queued as input; the frames after it let the map handle it.
    void Click(int number) {
        world.input.Click(OnScreen(number));
        RunFrames(3);
    }

    Tracked listener;
    std::vector<std::string> heard;
};

TEST_F(LevelMap, StarsOpenTheNextNodeWhateverTheStoreHolds) {
    // 999 is shown as three stars and -4 as none. Level 2 therefore counts as done and opens 3,
    // while 3 has no stars and keeps 4 locked, whatever text is stored for it.
    StoreStars({2, 999, -4});
    world.settings.SetString(LevelStarsKey(4), "three");
    LoadMap();

    EXPECT_EQ(LevelsMap::GetLastestReachedLevel(), 3);
    EXPECT_THAT((std::vector{ShownStars(1), ShownStars(2), ShownStars(3)}), ElementsAre(2, 3, 0));
    EXPECT_FALSE(Node(3).Lock->Active());
    EXPECT_TRUE(Node(4).Lock->Active());
    EXPECT_TRUE(Node(5).IsLocked);
    EXPECT_EQ(CharacterDistanceTo(3), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LevelMap, AfterAWinTheCharacterWalksToTheNewNodeInOneSecond) {
    // Eleven finished levels make 12 the new node, and the win flag makes the character start at
    // 11 and walk there.
    StoreStars(std::vector(11, 1));
    CrosssceneData::win = true;
    engine->LoadScene("map");
    EXPECT_EQ(CharacterDistanceTo(11), 0);

    RunSeconds(0.9);
    EXPECT_THAT(heard, IsEmpty());
    // The checks at 0.9 s and 1.1 s enclose the one second that the walk takes.
    RunSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("reached 12", "walked"));
    EXPECT_LT(CharacterDistanceTo(12), 0.1f);
    EXPECT_EQ(Map().CharacterLevel->Number, 12);
    // The camera has followed, so the new node sits at half the screen's height.
    EXPECT_NEAR(OnScreen(12).y, world.display.size.y / 2.f, 5);

    const auto highlights = Scene::FindAll<IdleCircleMapEffect>();
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0]->Object().Parent(), &Node(12).Object());
}

TEST_F(LevelMap, OnlyAClickOnAnOpenUncoveredNodeSelectsIt) {
    StoreStars({3});
    LoadMap();
    // Stars on level 1 open only node 2, so 3 is still locked. The drag that follows starts on an
    // open node but must not count as a click.
    Click(3);
    world.input.Drag(OnScreen(2), OnScreen(2) - Vec2(0, 30));
    RunSeconds(2);
    EXPECT_THAT(heard, IsEmpty());

    // The dimmed canvas lies over the map and has to catch the click; once it is hidden, the same
    // click selects the node.
    const auto menu = Make(R"({ "include": "UI/Canvas", "children": [ { "include": "UI/Dim" } ] })");
    Click(1);
    EXPECT_THAT(heard, IsEmpty());

    menu->SetActive(false);
    Click(1);
    EXPECT_THAT(heard, ElementsAre("selected 1"));
    // With confirmation on, a selection is reported but the character stays where it was.
    EXPECT_EQ(CharacterDistanceTo(2), 0);
}

TEST_F(LevelMap, WithoutConfirmationAClickMovesTheCharacter) {
    StoreStars({3});
    LoadMap();
    Map().IsConfirmationEnabled = false;

    Click(3);
    EXPECT_TRUE(world.log.Contains("Can't go to locked level number 3."));
    EXPECT_EQ(CharacterDistanceTo(2), 0);

    // No node lies below the first, so there is nowhere to walk from.
    Click(1);
    EXPECT_THAT(heard, ElementsAre("selected 1", "reached 1"));
    EXPECT_EQ(CharacterDistanceTo(1), 0);
}

TEST_F(LevelMap, CompletingNeverLowersStarsOrSkipsALock) {
    StoreStars({3});
    LoadMap();
    // Level 1 keeps its 3 stars against the new 2, level 3 is locked and takes none, and 4 stars
    // are out of range for level 2.
    LevelsMap::CompleteLevel(1, 2);
    LevelsMap::CompleteLevel(3, 2);
    LevelsMap::CompleteLevel(2, 4);
    EXPECT_THAT((std::vector{StoredStars(1), StoredStars(2), StoredStars(3)}), ElementsAre(3, 0, 0));
    EXPECT_TRUE(world.log.Contains("Can't complete level 2. Invalid stars count 4."));

    // Without a star count the call still completes the level, which opens the next node.
    LevelsMap::CompleteLevel(2);
    EXPECT_FALSE(Node(3).IsLocked);
    LevelsMap::ClearAllProgress();
    EXPECT_TRUE(Node(2).IsLocked);
    EXPECT_EQ(CharacterDistanceTo(1), 0);
}

TEST_F(LevelMap, TheStoresLastLevelOnlyRises) {
    StoredMapProgressManager store;
    EXPECT_EQ(store.GetLastLevel(), 1);
    for (int level = 1; level <= 5; ++level) store.SaveLevelStarsCount(level, 1);
    EXPECT_FALSE(world.settings.HasKey("LastLevel"));

    // Levels 1 to 5 left no LastLevel key; saving level 7 writes it. The number in the key names
    // is padded to three digits.
    store.SaveLevelStarsCount(7, 2, 1500);
    EXPECT_EQ(world.settings.GetInt("LastLevel"), 7);
    EXPECT_EQ(world.settings.GetInt("Level.007.StarsCount"), 2);
    EXPECT_EQ(world.settings.GetInt("Level.007.Score"), 1500);

    store.ClearLevelProgress(2);
    EXPECT_EQ(store.GetLastLevel(), 6);
}

}  // namespace
}  // namespace qb
