/*
 * Arms boosts through their icons, aims them with taps, and compares the board, the stock, the
 * move limit and the icons afterwards. Select sets the stock to two and activates the icon; for an
 * aimed boost or a free move, a later Tap or Play then uses it up. Boards are started without
 * refill unless a test asks for it, so the cells that a blast empties stay visible as gaps.
 */
#include "engine/render/camera.h"
#include "game/pieces/item_changer_test.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/support/level_test.h"
#include "playtest/game_driver.h"

namespace qb {
namespace {

using enum BoostType;
using testing::ElementsAre;

const Rows kBoard{"r b g y", "g y * b", "b r p g", "y g b r"};

class BoostsTest : public LevelTest {
protected:
    // Gives an empty handle if the level has no such icon.
    static Ref<BoostIcon> Icon(BoostType type) {
        for (const Ref<BoostIcon>& icon : Manager().InGameBoosts) {
            if (icon->type == type) return icon;
        }
        return {};
    }

    // As a press on its button does, with two in stock.
    static void Select(BoostType type) {
        // Two in stock tell a boost spent once, which leaves 1, from one not spent or spent twice.
        Settings().SetInt(EnumName(type), 2);
        Manager().SetActivatedBoost(Icon(type));
    }
};

TEST_F(BoostsTest, AnAimedBoostBlastsAndIsSpentOnceWithoutAMove) {
    const struct {
        BoostType type;
        Vec2i cell;
        Rows expected;
    } cases[] = {
        {Bomb, {0, 1}, {". b g y", "r y * b", "b r p g", "y g b r"}},
        // Nothing falls, so the blast's own turn is over before the boost asks for one.
        {Bomb, {0, 0}, {". b g y", "g y * b", "b r p g", "y g b r"}},
        {ExplodeArea, {3, 0}, {"r b . .", "g y * .", "b r p g", "y g b r"}},
    };
    for (const auto& c : cases) {
        // The bomb at {0, 1} takes g, and r falls into its place. The area at the corner {3, 0}
        // takes three pieces, as the fourth cell in reach is the multicolour's, which stays.
        Start({.rows = kBoard});
        const EventCount turns(LevelManager::OnTurnEnd);
        Select(c.type);
        EXPECT_TRUE(Icon(FreeMove)->IsLocked());
        EXPECT_FALSE(Icon(c.type)->IsLocked());

        Tap({2, 1});
        EXPECT_EQ(Manager().ActivatedBoostType(), c.type) << "a multicolour is no target";
        Tap(c.cell);
        RunUntilStill();
        EXPECT_EQ(Board(), c.expected);
        EXPECT_EQ(InitScript::BoostCount(c.type), 1);
        // A further second gives a second turn end the time to show up before the count is
        // checked.
        RunSeconds(1);
        EXPECT_EQ(turns.count, 1);
        EXPECT_EQ(Data().limit, 20);
        EXPECT_FALSE(Icon(FreeMove)->IsLocked());
        EXPECT_FALSE(Icon(c.type)->Object().Get("Glow").ActiveSelf())
            << "a spent boost no longer looks armed";
    }
}

TEST_F(BoostsTest, OnAJellyLevelABlastLeavesJellyWhereItStrikes) {
    // The area touches the jelly in the corner, and spares the multicolour's cell.
    const std::pair<BoostType, Rows> cases[] = {
        {Bomb, {"0 0 0 0", "0 0 0 0", "0 1 0 0", "1 0 0 0"}},
        {ExplodeArea, {"0 0 0 0", "1 1 0 0", "1 1 1 0", "1 1 1 0"}},
    };
    for (const auto& [type, layers] : cases) {
        Start({.rows = {"r b g y", "g y * b", "b r p g", "y:J g b r"},
               .legend = R"("J": { "block": "JellyBlock" })",
               .goals = R"({ "targetType": "JellyBlock" })"});
        // The bomb lays jelly in its own cell alone. The area lays it in the three by three cells
        // around {1, 2}, except at {2, 1}; the jelly already at {0, 3} does not become 2.
        Select(type);
        Tap({1, 2});
        RunUntilStill();
        EXPECT_EQ(Layers(), layers) << EnumName(type);
    }
}

TEST_F(BoostsTest, ABoostCanBeAimedAtABlockButAPlainPressLeavesNothingInIt) {
    Start({.rows = {"?:S r b r r"}, .legend = R"("S": { "obstacle": "SolidBlock", "obstacleLayer": 2 })"});
    Tap({0, 0});
    EXPECT_FALSE(Piece({0, 0}));

    Select(Bomb);
    Tap({0, 0});
    RunUntilStill();
    EXPECT_THAT(Board(), ElementsAre("X r b r r"));
    EXPECT_THAT(Layers(), ElementsAre("1 0 0 0 0"));
}

// The piece that the aim leaves inside the block goes with the blast, and a block at the top must not take a
// new piece in its place.
TEST_F(BoostsTest, ABlockWhereNewPiecesEnterStaysEmptyAfterABoostAimedAtIt) {
    for (const BoostType type : {Bomb, ExplodeArea}) {
        Start({.rows = {"r b ?:S g", "g y b r", "b r p g"},
               .legend = R"("S": { "obstacle": "SolidBlock", "obstacleLayer": 2 })",
               .refill = true});
        Select(type);
        Tap({2, 0});
        RunUntilStill();
        EXPECT_FALSE(Piece({2, 0})) << EnumName(type);
        EXPECT_EQ(Layers().front(), "0 0 1 0") << EnumName(type);
    }
}

TEST_F(BoostsTest, ARightClickHandsThePieceToTheDebugChanger) {
    Start({.rows = kBoard});
    const Ref<ItemChangerTest> changer = Camera::Main()->GetComponent<ItemChangerTest>();
    world.input.Click(playtest::ScreenPoint(*Cell({1, 2})), MouseButton::Right);
    // The click is not handled until a frame runs.
    RunFrames(1);
    EXPECT_EQ(changer->item, Piece({1, 2}));
}

TEST_F(BoostsTest, AFreeMoveKeepsAnySwap) {
    Start({.rows = kBoard});
    Select(FreeMove);
    // This swap makes no match, so without the boost it would not be kept. The last line shows
    // that: with the boost spent, swapping back is refused.
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(Board().front(), "b r g y");
    EXPECT_EQ(Data().limit, 20);
    EXPECT_EQ(InitScript::BoostCount(FreeMove), 1);
    EXPECT_FALSE(Play({0, 0}, {1, 0}));
}

TEST_F(BoostsTest, ExtraMovesOrSecondsComeAtOnce) {
    const std::tuple<std::string, BoostType, BoostType, int> cases[] = {
        {R"("limitType": "MOVES")", ExtraMoves, ExtraTime, 5},
        {R"("limitType": "TIME")", ExtraTime, ExtraMoves, 30},
    };
    for (const auto& [level, shown, hidden, extra] : cases) {
        Start({.rows = kBoard, .level = level});
        // The level's limit type decides which of the two icons is shown. These boosts need no
        // aim, so none is left armed.
        EXPECT_TRUE(Icon(shown)->Object().ActiveSelf());
        EXPECT_FALSE(Icon(hidden)->Object().ActiveSelf());
        const int limit = Data().limit;
        Select(shown);
        EXPECT_EQ(Data().limit, limit + extra);
        EXPECT_EQ(InitScript::BoostCount(shown), 1);
        EXPECT_EQ(Manager().ActivatedBoostType(), None);
    }
}

TEST_F(BoostsTest, BoostsChosenBeforeTheLevelTurnPiecesIntoBonuses) {
    const struct {
        // Names the LevelManager counter that the case sets, so that the same steps can run for
        // each boost.
        int LevelManager::*count;
        BoostType spent;
        std::string marks;  // of the bonuses on the board, sorted; "-" for any striped piece
    } cases[] = {
        {&LevelManager::BoostPackage, Packages, "++"},
        {&LevelManager::BoostStriped, Stripes, "--"},
        {&LevelManager::BoostMarmalade, Marmalade, "^^"},
        {&LevelManager::BoostColorfullBomb, MulticolorCandy, "**"},
        {&LevelManager::BoostColorfullBombVideo, None, "**--^^"},
    };
    const BoostType kinds[] = {Packages, Stripes, Marmalade, MulticolorCandy};
    for (const auto& c : cases) {
        ShowMap();
        for (const BoostType kind : kinds) Settings().SetInt(EnumName(kind), 5);
        Manager().*c.count = 2;
        Start({.rows = {"? ? ? ?", "? ? ? ?", "? ? ? ?"}});

        std::string marks;
        for (const std::string& row : Board()) marks += row;
        // Letters and spaces go, leaving the bonus signs. A striped piece may show as '|' or '-',
        // so both count as '-', and in sorted order '*' comes before '+', '-' and '^'.
        std::erase_if(marks, [](char sign) { return sign == ' ' || std::isalpha(sign); });
        std::ranges::replace(marks, '|', '-');
        std::ranges::sort(marks);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(Manager().*c.count, 0);
        // Two pieces cost one boost from the stock: 4 of 5 are left. The video's bonuses cost
        // none.
        for (const BoostType kind : kinds) EXPECT_EQ(InitScript::BoostCount(kind), kind == c.spent ? 4 : 5);
    }
}

}  // namespace
}  // namespace qb
