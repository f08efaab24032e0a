/*
 * Spins the bonus wheel and checks that the prize matches the picture, that spins are priced and
 * limited by day, and that a paid spin takes its gems. The physics decides where the wheel stops,
 * so the first test works out the winner itself from the positions on screen and compares it with
 * what was paid. The price tests go through the map's button instead, and the stored spin count
 * under kSpinsKey sets where in the day's sequence they begin.
 */
#include <limits>

#include "engine/physics/rigid_body.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/online/server_time.h"
#include "game/screens/rewards/bonus_spin.h"
#include "game/screens/rewards/reward_wheel.h"
#include "game/support/player_test.h"

namespace qb {
namespace {

class Wheel : public PlayerTest {
protected:
    static constexpr Vec2 kPointerTip{0, -102};

    // BoostType::None marks a gem prize, so one function can measure the player's stock before and
    // after any sector pays.
    static int Owned(BoostType type) {
        return type == BoostType::None ? InitScript::Gems : InitScript::BoostCount(type);
    }

    // As the picture shows it: by the pointer's tip, wherever a peg has pushed that.
    static Ref<RewardWheel> SectorUnderPointer() {
        // The tip is given in the pointer's own space and taken to world space on each call, so a
        // tilted pointer is followed.
        const Vec2 tip = Scene::Find("Machine/Pointer")->ToWorld()(kPointerTip);
        return std::ranges::min(Scene::FindAll<RewardWheel>(), {}, [&](const Ref<RewardWheel>& sector) {
            return glm::distance(sector->Object().Position(), tip);
        });
    }

    // Returns the price that was asked.
    std::string SpinFromTheMap() {
        // The price is read before the purchase, because each spin changes what the next one
        // costs.
        Press("SpinButton");
        std::string price = TextOf("BonusSpin/Image/BuyPlay/Price");
        Press("BonusSpin/Image/BuyPlay");
        Press("Reward/Image/Collect");
        return price;
    }
};

TEST_F(Wheel, ComesToRestAndPaysTheSectorUnderThePointer) {
    OpenGame();
    // The window is inactive until it is opened, so a search for active objects would miss it.
    const Ref<BonusSpin> window = Scene::FindAll<BonusSpin>(Search::IncludeInactive).front();
    std::set<std::string> winners;
    for (int spin = 0; spin < 60; ++spin) {
        SCOPED_TRACE(spin);
        world.audio.oneShots.clear();
        window->Object().SetActive(true);
        window->StartSpin();

        Ref<RewardWheel> seen;
        int before = 0;
        float speed = 0;
        // The window closes when the prize is paid. The last pass therefore leaves the sector, the
        // stock and the speed as they were one frame before payment, which is what the checks
        // below need.
        while (window->Object().Active()) {
            seen = SectorUnderPointer();
            before = Owned(seen->type);
            speed = Scene::Find("Machine/Wheel")->GetComponent<RigidBody>()->AngularVelocity();
            RunFrames(1);
        }
        EXPECT_NEAR(speed, 0, 10) << "degrees a second";
        EXPECT_EQ(Owned(seen->type), before + seen->count);
        EXPECT_EQ(TextOf("Reward/Image/Name"), seen->GetDescription());
        EXPECT_GE(std::ranges::count(world.audio.oneShots, "Sound/Effects/wheel_peg"), 20);
        winners.insert(seen->Name());
        Press("Reward/Image/Collect");
    }
    // The spins must reach eight different sectors between them, so a wheel that favours a few
    // fails here.
    EXPECT_EQ(winners.size(), 8);
}

TEST_F(Wheel, TheRewardAfterASpinShowsItsOwnPictureAlone) {
    OpenGame();
    const Ref<BonusSpin> window = Scene::FindAll<BonusSpin>(Search::IncludeInactive).front();
    window->Object().SetActive(true);
    window->StartSpin();
    ASSERT_TRUE(RunUntil([&] { return !window->Object().Active(); }, 30));
    Press("Reward/Image/Collect");

    // A gem reward uses the plain icon, so the picture copied into the holder for the spin's prize
    // must be hidden by now.
    InitScript::Instance->ShowGemsReward(5);
    const auto& copies = Scene::Find("Reward/Image/Holder")->Children();
    EXPECT_EQ(std::ranges::count_if(copies, [](const auto& copy) { return copy->Active(); }), 0);
    EXPECT_TRUE(Shown("Reward/Image/Icon"));
}

TEST_F(Wheel, OneFreeSpinAndTwoPaidOnesADay) {
    OpenGame();
    EXPECT_EQ(SpinFromTheMap(), "Free");
    EXPECT_EQ(SpinFromTheMap(), "10");
    EXPECT_EQ(SpinFromTheMap(), "15");
    EXPECT_FALSE(Shown("SpinButton"));

    const DateTime lastSpin = ServerTime::Now();
    // 23 and 25 hours lie on either side of the 24 after which the button returns.
    for (const int hours : {23, 25}) {
        Restart();
        world.clock.utcNow = lastSpin + std::chrono::hours(hours);
        OpenGame();
        EXPECT_EQ(Shown("SpinButton"), hours > 24);
    }
    EXPECT_EQ(SpinFromTheMap(), "Free");
}

TEST_F(Wheel, ASpinCountAtTheTopOfItsRangeGivesNoFreeSpins) {
    // One more spin would overflow this count, and a negative result could pass for a day with no
    // spins used.
    world.settings.SetInt(BonusSpin::kSpinsKey, std::numeric_limits<int>::max());
    OpenGame();
    EXPECT_EQ(SpinFromTheMap(), "15");
    EXPECT_FALSE(Shown("SpinButton"));
}

TEST_F(Wheel, APaidSpinTakesItsPriceOrOpensTheGemShop) {
    // One spin used means the free one is gone and the price is 10, one more than the 9 gems held.
    // The refused purchase must leave the count at 1.
    world.settings.SetInt(BonusSpin::kSpinsKey, 1);
    OpenGame(kFirstLifes, /*gems=*/9);
    Press("SpinButton");
    Press("BonusSpin/Image/BuyPlay");
    Press("GemsShop/Image/Close");
    EXPECT_EQ(Settings().GetInt(BonusSpin::kSpinsKey), 1);

    // 9 + 1 gives exactly the price, so the purchase goes through and leaves 0.
    InitScript::Instance->AddGems(1);
    Press("BonusSpin/Image/BuyPlay");
    EXPECT_EQ(InitScript::Gems, 0);
    EXPECT_THROW(Press("BonusSpin/Image/Close"), std::runtime_error)
        << "it could be closed with the prize unpaid";
    Await("Reward");
}

}  // namespace
}  // namespace qb
