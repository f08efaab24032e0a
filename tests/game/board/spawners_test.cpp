/*
 * Draws small boards under a spawner or plain entries, bursts the bottom cells to make room, and
 * looks at the piece that enters at the top. DrawSpawner sets up the spawner's column, and Icons
 * reads the pictures that the spawner in the top cell shows. The share and repeat rules are tested
 * without dropping anything, by rolling getSpawnersProbability directly.
 */
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/blocks/disperser.h"
#include "game/board/board_test.h"

namespace qb {
namespace {

class SpawnersTest : public BoardTest {
protected:
    // `spawner` holds the fields of one spawner record without its braces. The spawner stands in
    // the top cell, so a burst at {0, 1} lets r fall and brings a new piece into {0, 0}.
    void DrawSpawner(const std::string& spawner, const std::string& goals = DrawnLevel().goals) {
        Draw({.rows = {"r:spawner", "b"},
              .legend = R"("spawner": { "spawners": [{)" + spawner + "}] }",
              .refill = true,
              .level = R"("SpawnerExits": true, "generateIngredientOnlyFromSpawner": true)",
              .goals = goals});
    }

    static std::vector<std::string> Icons() {
        std::vector<std::string> names;
        for (const auto& icon :
             Cell({0, 0})->Spawner->MainObject->Get("itemHolder").GetComponentsInChildren<SpriteRenderer>()) {
            names.push_back(icon->sprite.Name());
        }
        return names;
    }
};

TEST_F(SpawnersTest, EachKindIsShownAndDropped) {
    const struct {
        std::string spawner, icon;
        ItemsTypes drop;
    } cases[] = {
        {"SpiralBlock", "spawn_spiral", ItemsTypes::SPIRAL},
        {"TimeBomb", "spawn_time_bomb", ItemsTypes::TimeBomb},
        {"HORIZONTAL_STRIPED", "spawn_striped_h", ItemsTypes::HORIZONTAL_STRIPED},
        {"VERTICAL_STRIPED", "spawn_striped_v", ItemsTypes::VERTICAL_STRIPED},
        {"MARMALADE", "spawn_marmalade", ItemsTypes::MARMALADE},
        {"MULTICOLOR", "spawn_multicolor", ItemsTypes::MULTICOLOR},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.spawner);
        DrawSpawner(R"("SpawnPersentage": 1, "SpawnersType": ")" + each.spawner + '"');
        Burst({0, 1});
        EXPECT_EQ(Piece({0, 0})->currentType, each.drop);
        EXPECT_THAT(Icons(), ElementsAre(each.icon));
    }
}

TEST_F(SpawnersTest, OneKindComesAtItsShareAndTwoKindsNeverRepeat) {
    Draw({.rows = {"r"}});
    SingleSpawn spawn{.SpawnersType = Spawners::TimeBomb, .SpawnPersentage = 0.3f};
    int bombs = 0;
    for (int roll = 0; roll < 1000; ++roll)
        bombs += Cell({0, 0})->getSpawnersProbability(spawn) != Spawners::None;
    // About 300 of 1000 rolls are expected; the standard deviation is near 14.5, so a margin of 60
    // leaves room for chance.
    EXPECT_NEAR(bombs, 300, 60);

    spawn.SpawnersType_2 = Spawners::MARMALADE;
    spawn.SpawnPersentage_2 = 0.3f;
    std::vector<Spawners> rolls(200);
    for (Spawners& roll : rolls) roll = Cell({0, 0})->getSpawnersProbability(spawn);
    EXPECT_THAT(rolls, testing::IsSupersetOf({Spawners::TimeBomb, Spawners::MARMALADE}));
    // None may come twice in a row, but a kind may not.
    const auto repeats = [](Spawners a, Spawners b) { return a == b && a != Spawners::None; };
    EXPECT_EQ(std::ranges::adjacent_find(rolls, repeats), rolls.end());
}

TEST_F(SpawnersTest, IngredientsComeOneAtATimeUntilTheirGoalIsMet) {
    DrawSpawner(R"("SpawnersType": "Ingredient", "IngredentSpawner_01": { "Ingredient_02": true })",
                R"({ "targetType": "Ingredients", "sprites": ["ingredient_02"], "CountDrawer": 2 },)" +
                    DrawnLevel().goals);
    EXPECT_THAT(Icons(), ElementsAre("spawn_ingredient_2"));
    for (int left = 2; left > 0; --left) {
        // The first burst takes the piece below and lets an ingredient in; the second takes the
        // piece it stands on, so that it drops to the bottom row and is collected. Nothing is then
        // under way, which frees the spawner to drop the next.
        Burst({0, 1});
        EXPECT_EQ(Piece({0, 0})->GetSprite().Name(), "ingredient_02");
        Burst({0, 1});
        EXPECT_EQ(Goal().count, left - 1);
        EXPECT_EQ(Goal().CountUnderWay(), 0);
    }
    Burst({0, 1});
    EXPECT_EQ(Piece({0, 0})->currentType, ItemsTypes::NONE);
}

TEST_F(SpawnersTest, PlainEntriesDropNoMoreIngredientsThanAreNeeded) {
    Draw({.rows = {"r b g", "y p o"},
          .refill = true,
          .level = R"("limit": 2)",
          .goals = R"({ "targetType": "Ingredients", "CountDrawer": 1 })"});
    // Three pieces enter, one in each column. With one ingredient needed, the first is that
    // ingredient and the others are not, as it is still under way.
    for (int col = 0; col < 3; ++col) Burst({col, 1});
    EXPECT_EQ(Piece({0, 0})->currentType, ItemsTypes::INGREDIENT);
    EXPECT_EQ(Goal().CountUnderWay(), 1);
}

// On a level with spawners the level's own ingredient comes from the spawners' pool; the piece first taken
// for it must not stay out on no cell, which the still board's check would find.
TEST_F(SpawnersTest, ALevelsOwnIngredientLeavesNoSparePieceOut) {
    Draw({.rows = {"I", "r"},
          .level = R"("SpawnerExits": true)",
          .goals = R"({ "targetType": "Ingredients", "CountDrawer": 1 })"});
    EXPECT_EQ(Piece({0, 0})->currentType, ItemsTypes::INGREDIENT);
    RunUntilStill();
}

}  // namespace
}  // namespace qb
