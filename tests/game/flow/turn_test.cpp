#include "game/support/level_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using TurnTest = LevelTest;

TEST_F(TurnTest, ASwapCostsOneMove) {
    Start({.rows = {"r b r r", "g y p g"}});
    ASSERT_TRUE(Play({0, 0}, {1, 0}));
    EXPECT_THAT(Board(), ElementsAre("b . . .", "g y p g"));
    EXPECT_EQ(Data().limit, 19);
}

}  // namespace
}  // namespace qb
