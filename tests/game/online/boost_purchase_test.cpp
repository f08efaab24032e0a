/*
 * Takes a boost from its purchase to its effect, with one run for each kind. SetUp replaces level
 * 1 before the game is launched, and Buy pays in the shop and checks the gems. Tests then start or
 * play the level and compare the pieces, the limit and the number owned. A purchase gives three,
 * so three or two left tells whether the boost has been spent.
 */
#include "engine/base/enum_names.h"
#include "game/online/online_test.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "playtest/game_driver.h"

namespace qb {
namespace {

constexpr int kPack = 3;

// One boost, from a new player's first purchase to its effect on the board.
class BoostPurchase : public OnlineTest, public testing::WithParamInterface<BoostType> {
protected:
    void SetUp() override {
        // Each blast leaves the board still, and only the top row holds a move.
        Replace(1, {.rows = {"r r b r g y", "g y p o b p", "b p r g y o", "y o b p r g", "p g y o b r"},
                    .level = GetParam() == BoostType::ExtraTime ? R"("limitType": "TIME", "limit": 60)"
                                                                : R"("limit": 20)"});
        LaunchOnline();
        Press("Daily/Image/Close");
    }

    static std::string ButtonPath() {
        for (const Ref<BoostIcon>& icon : Scene::FindAll<BoostIcon>()) {
            if (icon->type == GetParam()) return icon->Object().Path();
        }
        throw std::runtime_error("the boost has no button");
    }

    // The purchase presses the button again.
    void Buy() {
        const int gems = InitScript::Gems;
        Press(ButtonPath());
        // The price is read while the shop is open, since the payment closes it.
        const int price = std::stoi(TextOf("BoostShop/Image/BuyBoost/Price"));
        Press("BoostShop/Image/BuyBoost");
        EXPECT_EQ(InitScript::Gems, gems - price);
        EXPECT_FALSE(Shown("BoostShop"));
    }

    static int Owned() { return InitScript::BoostCount(GetParam()); }
    // Goes through the squares and passes over those left empty.
    static int Pieces(std::initializer_list<ItemsTypes> kinds) {
        return static_cast<int>(std::ranges::count_if(Field().GetSquares(), [&](const Ref<Square>& cell) {
            return cell->item && std::ranges::count(kinds, cell->item->currentType) > 0;
        }));
    }
};

class PreLevelBoost : public BoostPurchase {
protected:
    void PlayFromStartMenu() {
        Press("MenuPlay/Image/Play");
        ASSERT_TRUE(RunUntil(playtest::PlayerMayMove));
    }

    static int Bonuses() {
        switch (GetParam()) {
            case BoostType::Packages: return Pieces({ItemsTypes::PACKAGE});
            case BoostType::MulticolorCandy: return Pieces({ItemsTypes::MULTICOLOR});
            case BoostType::Marmalade: return Pieces({ItemsTypes::MARMALADE});
            default: return Pieces({ItemsTypes::HORIZONTAL_STRIPED, ItemsTypes::VERTICAL_STRIPED});
        }
    }
};

TEST_P(PreLevelBoost, IsSpentOnceWhenTheLevelStartsWithIt) {
    PressNode(1);
    Buy();
    // Choosing spends nothing: all three are still owned until the level starts.
    EXPECT_EQ(Owned(), kPack);
    PlayFromStartMenu();
    EXPECT_EQ(Bonuses(), GetParam() == BoostType::Packages || GetParam() == BoostType::Stripes ? 2 : 1);
    EXPECT_EQ(Owned(), kPack - 1);
}

TEST_P(PreLevelBoost, IsKeptWhenTheChoiceIsTakenBack) {
    PressNode(1);
    Buy();
    // The purchase left the boost chosen, so one more press takes the choice back.
    Press(ButtonPath());
    PlayFromStartMenu();
    EXPECT_EQ(Bonuses(), 0);
    EXPECT_EQ(Owned(), kPack);
}

using LimitBoost = BoostPurchase;

TEST_P(LimitBoost, AddsToTheLimitAtOnce) {
    EnterLevel(1);
    Buy();
    if (GetParam() == BoostType::ExtraMoves) {
        EXPECT_EQ(Data().limit, 25);
    } else {
        // Time runs on during the purchase: 60 seconds and 30 more make 90, and the range from 86
        // to 90 leaves room for what has passed.
        EXPECT_NEAR(Data().limit, 88, 2);
    }
    EXPECT_EQ(Owned(), kPack - 1);
    EXPECT_EQ(TextOf(ButtonPath() + "/Indicator/Counter/Count"), "2");
    EXPECT_EQ(Manager().ActivatedBoostType(), BoostType::None);
}

using BoardBoost = BoostPurchase;

TEST_P(BoardBoost, IsSpentByItsUseAndNotByBeingDeselected) {
    EnterLevel(1);
    const Rows before = Board();
    const auto use = [&] {
        if (IsAimed(GetParam())) {
            Tap({4, 3});
        } else {
            // Neither piece finds a match in its new place, so an ordinary drag changes nothing
            // and only the boost lets the swap stand.
            Drag({4, 3}, {4, 4});
        }
        RunUntilStill();
    };

    Buy();
    EXPECT_TRUE(Shown("BoostBar/Boosts/ExtraMoves/Lock"));
    // The lock on another boost is the sign that this one is active. This press deselects it, so
    // use() must leave the board as it was.
    Press(ButtonPath());
    EXPECT_FALSE(Shown("BoostBar/Boosts/ExtraMoves/Lock"));
    use();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Owned(), kPack);

    Press(ButtonPath());
    use();
    EXPECT_NE(Board(), before);
    // The area around {4, 3} is three by three and lies wholly on the board of six by five, hence
    // 9. Of 30 plain pieces 21 are left, so the count also shows that the gaps are not refilled.
    const int removed = GetParam() == BoostType::ExplodeArea ? 9 : GetParam() == BoostType::Bomb ? 1 : 0;
    EXPECT_EQ(Pieces({ItemsTypes::NONE}), 30 - removed);
    EXPECT_EQ(Owned(), kPack - 1);
    // Still the starting limit: using the boost costs no move.
    EXPECT_EQ(Data().limit, 20);
    EXPECT_FALSE(Shown("BoostBar/Boosts/ExtraMoves/Lock"));
}

const auto kNamed = [](const auto& info) { return std::string(EnumName(info.param)); };
INSTANTIATE_TEST_SUITE_P(, PreLevelBoost,
                         testing::Values(BoostType::Packages, BoostType::Stripes, BoostType::MulticolorCandy,
                                         BoostType::Marmalade),
                         kNamed);
// LimitBoost and BoardBoost name the same class, but the macros go by the name as written, so each
// is a suite with its own values.
INSTANTIATE_TEST_SUITE_P(, LimitBoost, testing::Values(BoostType::ExtraMoves, BoostType::ExtraTime), kNamed);
INSTANTIATE_TEST_SUITE_P(, BoardBoost,
                         testing::Values(BoostType::Bomb, BoostType::ExplodeArea, BoostType::FreeMove),
                         kNamed);

}  // namespace
}  // namespace qb
