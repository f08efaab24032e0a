/*
 * Checks line casts against circles placed by hand, then lets a wheel with pegs spin down against
 * a sprung pointer. The casts are compared as text, one name and distance per hit, in the order in
 * which the hits come back.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using Queries = EngineTest;
using Bodies = EngineTest;

std::string Cast(Vec2 from, Vec2 to, size_t most = 4) {
    // The buffer's size is the limit on the hits returned.
    std::vector<CastHit> hits(most);
    std::string text;
    for (const CastHit& hit : Physics::Linecast(from, to, "Item", hits)) {
        text += fmt::format("{}@{:.1f} ", hit.collider->Name(), hit.distance);
    }
    return text;
}

TEST_F(Queries, FindActiveCollidersOfOneLayerNearestFirst) {
    const auto row = Make(R"({"children": [
        {"name": "far", "layer": "Item", "position": [4, 0], "scale": 2, "components": {"Collider": {"radius": 0.5}}},
        {"name": "start", "layer": "Item", "components": {"Collider": {}}},
        {"name": "near", "layer": "Item", "position": [2, 0], "components": {"Collider": {}}},
        {"name": "cell", "layer": "Square", "position": [1, 0], "components": {"Collider": {}}}]})");
    // The near circle, at 2 with radius 0.5, is met at 1.5; scale 2 makes the far one's radius 1,
    // so 4 becomes 3. The cast begins inside "start", hence 0, and the cell is on another layer.
    EXPECT_EQ(Cast({0, 0}, {5, 0}), "start@0.0 near@1.5 far@3.0 ");
    EXPECT_EQ(Cast({0, 0}, {5, 0}, 2), "start@0.0 near@1.5 ");
    EXPECT_EQ(Cast({2, 0}, {2, 0}), "near@0.0 ");
    EXPECT_EQ(Cast({1, 0}, {1, 0}), "");
    // Within the far circle's bounding square but about 1.27 from its centre, beyond the radius of
    // 1.
    EXPECT_FALSE(Physics::OverlapPoint({4.9f, 0.9f}, "Item"));

    row->Get("start").SetActive(false);
    row->SetPosition({1, 0});
    // The parent's move puts the near circle at 3, so its edge is at 2.5.
    EXPECT_EQ(Cast({0, 0}, {3, 0}), "near@2.5 ");
    // Far off, by its own move, and for a cast both short and long.
    row->Get("near").SetLocalPosition({100, 0});
    EXPECT_EQ(Cast({0, 0}, {3, 0}), "");
    EXPECT_EQ(Cast({99, 0}, {102, 0}), "near@1.5 ");
    // The near circle is now at 101 and the far one at 5, with edges at 100.5 and 4.
    EXPECT_EQ(Cast({0, 0}, {200, 0}), "far@4.0 near@100.5 ");
}

TEST_F(Bodies, AFastWheelStrikesThePointerWithEveryPegAndRunsOut) {
    const auto machine = Make(R"({"scale": 0, "children": [
        {"name": "wheel", "components": {"RigidBody": {"angularDrag": 2, "inertia": 500, "unitsPerMeter": 100}}, "children": [
            {"position": [400, 0], "components": {"Collider": {"radius": 15}}},
            {"position": [-400, 0], "components": {"Collider": {"radius": 15}}}]},
        {"name": "pointer", "position": [0, 500], "components": {"Collider": {"radius": 15, "offset": [0, -80]},
            "RigidBody": {"angularDrag": 120, "inertia": 0.01, "springHertz": 20, "unitsPerMeter": 100}}}]})");
    const Ref<RigidBody> wheel = machine->Get("wheel").GetComponent<RigidBody>();
    int strikes = 0;
    machine->Get("pointer").GetComponent<RigidBody>()->onContact.Subscribe(wheel.Get(), [&] { ++strikes; });

    wheel->SetAngularVelocity(-3000);
    RunSeconds(6);
    EXPECT_NEAR(wheel->AngularVelocity(), 0, 1);
    // With a drag of 2 the speed falls as e^(-2t), so the whole turn comes to 3000 / 2 = 1500.
    EXPECT_NEAR(wheel->Object().LocalRotation(), -1500, 40);
    // Two pegs half a turn apart pass the pointer after 90, 270 and so on up to 1350, which makes
    // 8 within 1500.
    EXPECT_GE(strikes, 8);
    // The spring has brought the pointer back upright after the last peg.
    EXPECT_NEAR(machine->Get("pointer").LocalRotation(), 0, 1);
}

}  // namespace
}  // namespace qb
