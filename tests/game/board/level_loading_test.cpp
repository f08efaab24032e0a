/*
 * Builds levels as JSON text, loads them through LoadingManager::LoadForPlay, and checks the
 * record that comes back or the error thrown. LevelText wraps a layout and a legend into a level
 * with one board, and the fixture's Load registers that text with its goals through AddLevel and
 * loads the number it gets. Whatever record was made last is LevelData::THIS, so a test that reads
 * it holds on to the returned pointer.
 */
#include <fmt/core.h>

#include "game/board/blocks/block_previews.h"
#include "game/board/level/loading_manager.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

using enum SquareTypes;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kNoGoals = R"({ "targets": [] })";

// A stars level unless `more` names another goal.
std::string LevelText(std::string_view layout, std::string_view legend = "", std::string_view more = "") {
    // The record must not hold two "target" fields, so the default is left out when `more` brings
    // its own.
    const std::string_view goal =
        more.find("\"target\"") == std::string_view::npos ? R"("target": "Stars",)" : "";
    // `more` and `legend` are pasted in front of another field, so text in them must end in a
    // comma, as `"limt": 3,` does. Doubled braces come out single. The '.' token is in each
    // legend, and cells point down unless their token says otherwise.
    return fmt::format(R"({{ {}{} "fields": [{{ "cell": {{ "block": "EmptySquare", "direction": [0, -1] }},
                             "layout": [{}], "legend": {{ {} ".": {{}} }} }}] }})",
                       goal, more, layout, legend);
}

std::vector<SquareTypes> KindsOf(const SquareBlocks& cell) {
    std::vector<SquareTypes> kinds;
    for (const SquareTypeLayer& layer : cell.blocks) kinds.push_back(layer.squareType);
    return kinds;
}

class LevelLoadingTest : public LevelTest {
protected:
    std::shared_ptr<LevelData> Load(std::string level, std::string goals = kNoGoals) {
        return LoadingManager::LoadForPlay(AddLevel({std::move(level), std::move(goals)}));
    }
};

TEST_F(LevelLoadingTest, RefusesABadLevelAndNamesTheFileAndTheFault) {
    // With '.' pointing down, the layout "r ." over "u l" sends a piece right, down, left and up,
    // back to where it began.
    const std::string ring = R"("r": { "direction": [1, 0] }, "u": { "direction": [0, 1] },
                                "l": { "direction": [-1, 0] },)";
    const struct {
        std::string fault, level, goals = kNoGoals;
    } cases[] = {
        {"JSON", "{ \"limit\": "},
        {"expected a record", "[]"},
        {"unknown field \"limt\"", LevelText(R"(".")", "", R"("limt": 3,)")},
        {"unknown field \"sugar\"", LevelText(R"("s")", R"("s": { "sugar": 1 },)")},
        {"unknown kind \"Lava\"", LevelText(R"("s")", R"("s": { "block": "Lava" },)")},
        {"unknown token \"q\"", LevelText(R"(". q")")},
        {"unknown goal \"Fame\"", LevelText(R"(".")", "", R"("target": "Fame",)")},
        {"unknown goal \"Fame\"", LevelText(R"(".")"), R"({ "targets": [{ "targetType": "Fame" }] })"},
        {"\"targetType\" is missing", LevelText(R"(".")"), R"({ "targets": [{ "CountDrawer": 1 }] })"},
        {"no board", R"({ "limit": 3 })"},
        {"names no goal", R"({ "fields": [{ "cell": { "block": "EmptySquare" }, "layout": ["."],
                                             "legend": { ".": {} } }] })"},
        {"no cell", LevelText("")},
        {"ragged", LevelText(R"(". .", ".")")},
        {"colorLimit", LevelText(R"(".")", "", R"("colorLimit": 2,)")},
        {"colorLimit", LevelText(R"(".")", "", R"("colorLimit": 7,)")},
        {"unknown colour", LevelText(R"("i")", R"("i": { "item": { "Color": 6 } },)")},
        {"not one step", LevelText(R"("d")", R"("d": { "direction": [0, 1e30] },)")},
        {"teleport off the board", LevelText(R"("t .")", R"("t": { "teleportCoordinatesLinked": [2, 0] },)")},
        {"closed loop", LevelText(R"("r .", "u l")", ring)},
        {"closed loop", LevelText(R"(".", "t")", R"("t": { "teleportCoordinatesLinked": [0, 0] },)")},
        {"closed loop", LevelText(R"(".", "t")", R"("t": { "block": "NONE", "blocks": ["SugarSquare"],
                                                            "teleportCoordinatesLinked": [0, 0] },)")},
        {"anotherSquare", LevelText(R"("m", ".")", R"("m": { "blocks": ["EmptySquare", "Marshmello"] },)")},
        {"no ingredient", LevelText(R"("s")", R"("s": { "spawners": ["Ingredient"] },)")},
    };
    // A record loaded beforehand shows that a refused level leaves the current one in place;
    // `good` must outlive the loop for that.
    const auto good = Load(LevelText(R"(".")"));
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.level);
        const int number = AddLevel({bad.level, bad.goals});
        EXPECT_THAT([&] { LoadingManager::LoadForPlay(number); },
                    testing::ThrowsMessage<AssetError>(
                        AllOf(HasSubstr(std::to_string(number)), HasSubstr(bad.fault))));
        EXPECT_EQ(LevelData::THIS, good.get());
    }
    EXPECT_THROW(LoadingManager::LoadForPlay(0), AssetError);
}

TEST_F(LevelLoadingTest, AWallOrAHeadOnNeighbourBreaksALoop) {
    const std::string turns = R"("u": { "direction": [0, 1] }, "l": { "direction": [-1, 0] },
        "r": { "direction": [1, 0], "separatorIndexes": [false, true, false, false] },)";
    // The same ring loads once r has a wall, and so does a '.' above a 'u', where two cells point
    // at each other.
    EXPECT_NO_THROW(Load(LevelText(R"("r .", "u l")", turns)));
    EXPECT_NO_THROW(Load(LevelText(R"(".", "u")", turns)));
}

TEST_F(LevelLoadingTest, TurnsBlocksAndObstaclesIntoLayers) {
    const auto level = Load(LevelText(R"("j x", "# .")", R"(
        "j": { "block": "JellyBlock", "blockLayer": 2 }, "x": { "obstacle": "SolidBlock" },
        "#": { "block": "NONE", "obstacle": "SolidBlock" },)"));
    // With two numbers GetBlock takes the row first, while Vec2i takes the column first: (1, 0)
    // below is the hole in the second row, Vec2i(1, 0) the block in the first. The hole keeps no
    // layers, not even its obstacle.
    EXPECT_THAT(KindsOf(level->GetBlock(0, 0)), ElementsAre(EmptySquare, JellyBlock, JellyBlock));
    EXPECT_THAT(KindsOf(level->GetBlock(Vec2i(1, 0))), ElementsAre(EmptySquare, SolidBlock));
    EXPECT_THAT(KindsOf(level->GetBlock(1, 0)), ElementsAre());
    EXPECT_EQ(level->GetField().layers, 3);
}

TEST_F(LevelLoadingTest, SortsLayersAndMergesThoseThatDoNotStack) {
    SquareBlocks cell;
    for (const SquareTypes kind : {EmptySquare, SugarSquare, JellyBlock, SugarSquare, JellyBlock, NONE}) {
        cell.blocks.push_back({.squareType = kind});
    }
    std::vector<std::string> pictures;
    for (const Texture2DSize& preview : GetSquareTextures(cell, 9))
        pictures.push_back(preview.Texture2D.Name());
    // Two jellies merge into one picture and are sorted under the sugar, while two sugars stack.
    // EmptySquare and NONE give no picture.
    EXPECT_THAT(pictures, ElementsAre("jelly", "sugar_1", "sugar_2"));
}

TEST_F(LevelLoadingTest, AWallIsPreviewedAsABarAlongItsSide) {
    SquareBlocks cell;
    cell.separatorIndexes = {true, false, false, true};
    const std::vector<Texture2DSize> walls = GetSeparatorTexture(cell, Sprite::Find("border"));
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].offset, Vec2i(-1, 0));
    EXPECT_TRUE(walls[0].rotate);
    EXPECT_NEAR(walls[0].sizeMod.x, -0.1f, 1e-6);
    EXPECT_EQ(walls[1].offset, Vec2i(0, 40));
    EXPECT_FALSE(walls[1].rotate);
    EXPECT_NEAR(walls[1].sizeMod.y, 0.1f, 1e-6);
    EXPECT_EQ(walls[1].order, 10);
    // A cell has four side flags, 0 to 3, so 4 names no side and gets no offset.
    EXPECT_EQ(GetSeparatorOffset(4), Vec2i(0));
}

TEST_F(LevelLoadingTest, ALevelsOwnFileComesBeforeTheListAndEveryLoadIsFresh) {
    std::string list = R"({ "levels": [)";
    for (int n = 1; n <= 500; ++n)
        list += LevelText(R"(".")", "", fmt::format("\"limit\": {},", 1000 + n)) + ",";
    // The last comma becomes the closing bracket. The list gives level n the limit 1000 + n, so a
    // limit under 1000 for level 1 must have come from its own file.
    list.back() = ']';
    resources.AddFile("Levels/LevelScriptable.json", list + "}");
    resources.AddFile("Levels/Targets/TargetLevel500.json", kNoGoals);

    EXPECT_LT(LoadingManager::LoadForPlay(1)->limit, 1000);
    LoadingManager::LoadForPlay(500)->limit = 0;
    EXPECT_EQ(LoadingManager::LoadForPlay(500)->limit, 1500);
}

TEST_F(LevelLoadingTest, ThePanelShowsTheSmallestGoalFirstAndHidesStarsAndEmptyGoals) {
    const auto level = Load(LevelText(R"(".")"), R"({ "targets": [
        { "targetType": "Stars", "CountDrawer": 1 },
        { "targetType": "CollectItems", "sprites": ["piece_pear"], "CountDrawer": 9 },
        { "targetType": "CollectItems", "sprites": ["piece_grape"], "CountDrawer": 0 },
        { "targetType": "CollectItems", "CountDrawer": 4,
          "sprites": ["piece_lemon", { "icon": "package_lemon", "uiSprite": true }] } ] })");
    // Counts of 4 and 9 put the lemon before the pear, though the file has them the other way
    // round. The lemon goal is shown by its uiSprite picture, not by the piece.
    EXPECT_THAT(level->GetTargetSprites(),
                ElementsAre(Sprite::Find("package_lemon"), Sprite::Find("piece_pear")));
    EXPECT_EQ(level->GetFirstTarget(true)->name, "CollectItems");
    // The level text sets no stars or limit, so these are the record's defaults.
    EXPECT_EQ(level->GetLevelLogInfo(), "star:100-300-500 type:MOVES limit:25");
}

TEST_F(LevelLoadingTest, EveryNewRecordBecomesTheCurrentOne) {
    const auto loaded = Load(LevelText(R"(". .")"));
    EXPECT_EQ(LevelData::THIS, loaded.get());
    loaded->maxCols(5);
    EXPECT_EQ(loaded->GetField().maxCols, 5);
    {
        const LevelData shown(true, 7);
        EXPECT_EQ(LevelData::THIS, &shown);
        EXPECT_EQ(shown.Name, "Level 7");
    }
    // `loaded` is still alive, but the end of `shown` clears THIS instead of handing it back.
    EXPECT_FALSE(LevelData::THIS);
}

}  // namespace
}  // namespace qb
