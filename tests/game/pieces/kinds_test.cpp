/*
 * Sets pieces off one by one, in chains and by swaps, and compares the text of the board that is
 * left, where a dot is an empty cell. On a StartPinned board the pieces above a gap stay where
 * they are, so the gaps show exactly what was hit; Start lets them fall. Piece objects are pooled,
 * and several tests make one come back as another piece to show that nothing of its former use
 * clings to it. The bomb tests follow the countdown, the loss and the burst.
 */
#include "game/pieces/kinds/item_marmalade.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "piece_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using KindsTest = PieceTest;

// Positions are column, then row. For the marmalade on "r^:aimed # b g y", [1, 0] is a hole and
// [40, 2] lies off the board, so both are passed over and the flies hit columns 4 and 3, sparing
// the b.
constexpr const char* kBlocks = R"(
    "S": { "blocks": ["EmptySquare", "SugarSquare"] }, "W": { "blocks": ["EmptySquare", "WireBlock"] },
    "J": { "blocks": ["EmptySquare", "JellyBlock"] },
    "aimed": { "item": { "TargetMarmaladePositions": [[1, 0], [40, 2], [4, 0], [3, 0]] } })";

TEST_F(KindsTest, EachKindGoesOffInItsOwnWay) {
    // In the chain case the row blast reaches g|, whose column blast reaches y+, whose own blast
    // takes the pieces around it; only y and g in the first column are out of reach. A cage
    // absorbs one hit: "r-:W" merely loses its cage and does not fire.
    const struct {
        const char* name;
        Rows before, after;
    } cases[] = {
        {"a row, through holes and blocks", {"r- # b X g", "y p y p y"}, {". # . . .", "y p y p y"}},
        {"a column", {"r| b", "g y", "p o"}, {". b", ". y", ". o"}},
        {"a package in a corner", {"r+ b g", "y p o", "g b y"}, {". . g", ". . o", "g b y"}},
        {"one bonus sets off the next", {"r- b g|", "y p o", "g b y+"}, {". . .", "y . .", "g . ."}},
        {"a multicolour takes the colour of the blast", {"r- * g", "y r b"}, {". . .", "y . b"}},
        {"a cage takes the hit", {"r- b:W g"}, {". b ."}},
        {"a caged bonus does not fire", {"r-:W b g"}, {"r- b g"}},
        {"an ingredient survives a blast", {"r- I g"}, {". I ."}},
        {"a spiral goes with its neighbour, and no further", {"r @ @"}, {". . @"}},
        {"a bomb has no blast", {"r! b"}, {". b"}},
        {"flies pass over named cells without a piece", {"r^:aimed # b g y"}, {". # b . ."}},
        {"flies prefer cages, then blocks", {"r^ b g y:W p X"}, {". b g y p ."}},
        {"flies prefer a bonus",
         {"r^ b g", "y p o", "g b y!", "p! g o"},
         {". b g", "y p o", "g b .", ". g o"}},
        {"flies without a target give up", {"r^ I"}, {". I"}},
        {"flies with nothing at all to hit give up", {"r^"}, {"."}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartPinned({.rows = each.before, .legend = kBlocks});
        SetOff({0, 0});
        EXPECT_EQ(Board(), each.after);
    }
}

TEST_F(KindsTest, FliesMakeForTheGoalsBlocks) {
    // The two flies have three sugar squares to choose from, so one is left. The b+ must still
    // stand: without such a goal flies prefer a bonus, as the cases above show.
    StartPinned({.rows = {"r^ b+ g y:S", "y:S p o b", "g b y p:S"},
                 .legend = kBlocks,
                 .goals = R"({ "targetType": "SugarSquare" })"});
    SetOff({0, 0});
    EXPECT_EQ(Field().CountSquaresByType(SquareTypes::SugarSquare), 1);
    EXPECT_TRUE(Piece({1, 0}));
}

TEST_F(KindsTest, ChainedMarmaladesLaunchTogetherAndReportEachArrival) {
    StartPinned({.rows = {"r^ b^ g y p o g"}});
    const Ref<ItemMarmalade> first = Piece({0, 0}).As<ItemMarmalade>();
    int arrivals = 0;
    first->secondItem = Piece({1, 0}).As<ItemMarmalade>();
    // Set on the first marmalade alone, yet called for the second one as well.
    first->SetCallback([&] { ++arrivals; });
    first->DestroySecond(first, Piece({2, 0}));
    ASSERT_TRUE(RunUntil([] { return !Piece({0, 0}) && !Piece({1, 0}); }));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(KindsTest, APieceKeptForThisMoveOutlastsABlast) {
    StartPinned({.rows = {"r- b g"}});
    // The shield holds until OnNextMove; after that the same piece can be destroyed like its
    // neighbours.
    Piece({1, 0})->dontDestroyOnThisMove = true;
    SetOff({0, 0});
    EXPECT_THAT(Board(), ElementsAre(". b ."));
    Piece({1, 0})->OnNextMove();
    SetOff({1, 0});
    EXPECT_THAT(Board(), ElementsAre(". . ."));
}

TEST_F(KindsTest, AReusedMulticolourDoesNotSpreadTheJellyOfItsLastUse) {
    StartPinned({.rows = {"*:J r g r", "b y b y"}, .legend = kBlocks});
    const Ref<Item> multicolor = Piece({0, 0});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    // Column 3 had no jelly at first. The multicolour started from a jelly cell, so the red piece
    // it destroyed there left a layer behind.
    EXPECT_THAT(Layers(), ElementsAre("1 0 0 1", "0 0 0 0"));

    // Getting the same object back is the point: a fresh one would have no former use to remember.
    // It now starts from a plain cell, so the layers must not change.
    ASSERT_EQ(Put({1, 1}, ItemsTypes::MULTICOLOR, 0), multicolor);
    ASSERT_TRUE(Play({1, 1}, {2, 1}));
    EXPECT_THAT(Layers(), ElementsAre("1 0 0 1", "0 0 0 0"));
}

TEST_F(KindsTest, AReusedMarmaladeDoesNotCarryTheKindOfItsLastUse) {
    StartPinned({.rows = {"r^:aimed b| g y p", "y p o b g", "o b g p y"}, .legend = kBlocks});
    const Ref<Item> marmalade = Piece({0, 0});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));

    StartPinned({.rows = {"r^ b^ g y p", "y p o b g", "o b g p y"}});
    // Without the same object from the pool the count below would prove nothing.
    ASSERT_EQ(Piece({0, 0}), marmalade);
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    // Fifteen pieces less nine makes six gone. If the stripe taken on in the first swap were still
    // carried, whole lines would go and fewer would be left.
    EXPECT_EQ(Field().GetItems().size(), 9u);
}

TEST_F(KindsTest, ASweepSparesTheNewPieceThatReusesOneOnItsList) {
    StartPinned({.rows = {"* r g r b r y r"}});
    const Ref<Item> last = Piece({7, 0});
    Drag({0, 0}, {1, 0});
    // From here the sweep is under way, with the red piece of column 7 still ahead of it.
    ASSERT_TRUE(RunUntil([] { return Piece({1, 0})->destroying; }));

    // Kept beforehand, because the piece is about to leave its square.
    const Ref<Square> cell = last->square;
    last->DestroyBehaviour();
    // The same object returns as a piece of colour 2 before the sweep gets to it, and must be
    // spared: the g at the end of the final board.
    ASSERT_EQ(cell->GenItem(false, ItemsTypes::NONE, 2), last);
    RunUntilStill();
    EXPECT_THAT(Board(), ElementsAre(". . g . b . y g"));
}

// A multicolour swept with a bonus sets off the partner's colour as it was at the swap. The partner has gone
// back to its pool by the end of the sweep, and its next use may be of another colour.
TEST_F(KindsTest, AMulticolourSetsOffThePartnersColourWhateverItsObjectBecomes) {
    StartPinned({.rows = {"* r| g b", "g y b r", "b g y r", "y b r g"}});
    const Ref<Item> partner = Piece({1, 0});
    Drag({0, 0}, {1, 0});
    // An inactive object is back in the pool and free to be handed out again.
    ASSERT_TRUE(RunUntil([&] { return !partner->Object().Active(); }));
    const auto converted = [](const Ref<Item>& item) { return item->currentType != ItemsTypes::NONE; };
    // Colour 0 is the red of the swap. Red pieces already turned into a bonus but not yet gone
    // show that the sweep is still running; later, the reuse below could no longer disturb it.
    ASSERT_TRUE(std::ranges::any_of(Field().GetItemsByColor(0), converted)) << "the sweep has ended";

    // The partner's object now carries colour 2. Had the sweep read the colour from it at this
    // point, red pieces would remain.
    ASSERT_EQ(Put({0, 3}, ItemsTypes::VERTICAL_STRIPED, 2), partner);
    RunUntilStill();
    EXPECT_THAT(Field().GetItemsByColor(0), testing::IsEmpty()) << testing::PrintToString(Board());
}

TEST_F(KindsTest, TwoMulticoloursCountEachPieceOnce) {
    StartPinned({.rows = {"* * o b o"}});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_EQ(Data().TargetCounters.front()->count, 997);
}

TEST_F(KindsTest, ABombStartsAtTenOrMoreAndKeepsItsCountThroughAReshuffle) {
    // A setting of 5 is raised to 10, while 25 is used as it is.
    for (const auto& [setting, start] : {std::pair{5, 10}, {25, 25}}) {
        StartPinned({.rows = {"r b r r", "g y p g!"}, .board = "\"bombTimer\": " + std::to_string(setting)});
        const Ref<itemTimeBomb> bomb = Piece({3, 1}).As<itemTimeBomb>();
        EXPECT_EQ(bomb->timer, start);

        // The match clears three reds and leaves no move, which brings on the reshuffle.
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        ASSERT_TRUE(RunUntilState(GameState::RegenLevel));
        ASSERT_TRUE(RunUntilState(GameState::Playing));
        // Back on the board and shown, with the count it had.
        EXPECT_TRUE(RunUntil([&] { return bomb->itemAnimTransform->Active(); }));
        ASSERT_TRUE(bomb->square);
        EXPECT_EQ(bomb->square->item, bomb);
        // The swap costs one count and the reshuffle none: 10 becomes 9 and 25 becomes 24.
        EXPECT_EQ(bomb->timer, start - 1);
    }
}

TEST_F(KindsTest, ABombThatHasRunOutBurstsAndCallsBack) {
    StartPinned({.rows = {"r b r r", "g y p g!"}});
    const Ref<itemTimeBomb> bomb = Piece({3, 1}).As<itemTimeBomb>();
    // One move from the end, so the next swap loses the game.
    bomb->timer = 1;
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_EQ(State(), GameState::BombFailed);

    // Listening starts before the animation, so its end cannot be missed.
    const EventCount finished(bomb->OnExlodeAnimationFinished);
    bomb->ExlodeAnimation();
    EXPECT_TRUE(RunUntil([&] { return finished.count == 1; }));
    EXPECT_FALSE(Piece({3, 1}));
    EXPECT_EQ(Data().limit, 0);
}

// The lower bomb is nearer the middle of the board, so it bursts first and leaves its cell empty under the
// other.
TEST_F(KindsTest, BombsThatGoOffTogetherBurstWhereTheyStood) {
    Start({.rows = {"r b r r y!", "g y p g g!", "b p y p p"}});
    const Ref<itemTimeBomb> upper = Piece({4, 0}).As<itemTimeBomb>(),
                            lower = Piece({4, 1}).As<itemTimeBomb>();
    upper->timer = lower->timer = 1;
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    ASSERT_EQ(State(), GameState::BombFailed);

    // The upper bomb is the last to burst, so its event marks the end of both.
    const EventCount finished(upper->OnExlodeAnimationFinished);
    lower->ExlodeAnimation();
    upper->ExlodeAnimation();
    EXPECT_TRUE(RunUntil([&] { return finished.count == 1; }));
    EXPECT_FALSE(upper->square);
    EXPECT_FALSE(Piece({4, 1})) << "a piece fell after the loss";
}

// Each bomb leaves the board as it bursts, so nothing that looks for pieces afterwards finds one without a
// cell.
TEST_F(KindsTest, ABombThatBurstsLeavesTheBoardAtOnce) {
    Start({.rows = {"r b g! r", "g y b! g", "b g y b", "y y r y"}});
    // Gathered while they are still on the board, since afterwards no cell leads to them.
    const std::vector<Ref<itemTimeBomb>> bombs = Scene::FindAll<itemTimeBomb>();
    ASSERT_EQ(bombs.size(), 2u);
    int finished = 0;
    for (const Ref<itemTimeBomb>& bomb : bombs) bomb->ExlodeAnimation([&finished] { ++finished; });
    EXPECT_TRUE(RunUntil([&] { return finished == 2; }));
    RunSeconds(1);
    EXPECT_THAT(Board(), ElementsAre("r b . r", "g y . g", "b g y b", "y y r y"));
    for (const Ref<itemTimeBomb>& bomb : bombs) EXPECT_FALSE(bomb->square);

    // A blast where they were passes them by. Nothing falls after a loss's blasts, so the board stays open.
    for (const Vec2i cell : {Vec2i{2, 0}, Vec2i{2, 1}}) Field().DestroyItemsAround(Cell(cell), nullptr);
    RunSeconds(1);
    // The flag would be set if the blast had still found a bomb.
    for (const Ref<itemTimeBomb>& bomb : bombs) EXPECT_FALSE(bomb->destroying);
}

// A new bonus caught by a blast goes off and, shielded, stays. While it goes off, the cell beside and below
// it comes free: it must not slide there, for it could not set off, and would stay behind on the cell it
// left.
TEST_F(KindsTest, ABonusThatIsGoingOffDoesNotSlide) {
    Start({.rows = {"r- X g", "g y b", "b p g"}});
    const Ref<Item> striped = Piece({0, 0});
    striped->dontDestroyForThisCombine = true;
    striped->DestroyItem({.explodedItem = Piece({2, 2})});
    // X closes the cell {1, 1} from above, so it can be filled only by a slide from the side, and
    // the striped piece at {0, 0} is next in line for one.
    Piece({1, 1})->DestroyItem();
    RunUntilStill();
    EXPECT_TRUE(striped->Object().Active());
    // The slide does take place, but only after the blast, and the square moves along with the
    // piece.
    EXPECT_EQ(striped->square, Cell({1, 1}));
}

TEST_F(KindsTest, NothingFallsWhileAPackageGoesOff) {
    Start({.rows = {"y", "b", "r+"}});
    const Ref<Item> top = Piece({0, 0});
    const Vec2 start = top->Object().Position();
    Piece({0, 2})->DestroyItem();
    RunSeconds(1);
    // Both cells below are to be emptied by the package, yet a second in, the y has not moved. It
    // drops the two rows once the blast is over.
    EXPECT_EQ(top->Object().Position(), start);
    RunUntilStill();
    EXPECT_THAT(Board(), ElementsAre(".", ".", "y"));
}

}  // namespace
}  // namespace qb
