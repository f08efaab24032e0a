/*
 * Checks which object a pool hands out: the oldest free one, a new one in place of a destroyed
 * one, or none when a fixed pool is used up. The fixture writes a template and the pool settings,
 * creates the pooler from them and passes it to the test, while the last test uses the pooler that
 * comes with the map.
 */
#include "game/flow/object_pooler.h"

#include "game/support/level_test.h"

namespace qb {
namespace {

class PoolTest : public LevelTest {
protected:
    // The entries are the inside of the itemsToPool array. Template and settings are added before
    // the component exists, and one frame runs before the pooler is used.
    ObjectPooler& Pools(const std::string& entries) {
        resources.AddFile("Test/Ball.json", "{}");
        resources.AddFile("Scriptable/PoolSettings.json", "{ \"itemsToPool\": [" + entries + "] }");
        Make(R"({ "components": { "ObjectPooler": {} } })");
        RunFrames(1);
        return *ObjectPooler::Instance;
    }
};

TEST_F(PoolTest, AFixedPoolHandsOutItsOldestFreeObjectOrNone) {
    // Objects are asked for by the name of the template, "Ball"; "Balls" is the name of the group
    // they hang under. An unknown name gives null.
    ObjectPooler& pools = Pools(
        R"({ "objectToPool": "Test/Ball", "poolName": "Balls", "amountToPool": 2, "shouldExpand": false })");
    EXPECT_FALSE(pools.GetPooledObject("Bat"));

    // Taken without being activated, the object still counts as free, so the next call returns the
    // same one and activates it. The call after that gives the second, and then the pool of two is
    // empty.
    const Ref<SceneObject> first = pools.GetPooledObject("Ball", /*active=*/false);
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(pools.GetPooledObject("Ball"), first);
    EXPECT_NE(pools.GetPooledObject("Ball"), first);
    EXPECT_FALSE(pools.GetPooledObject("Ball"));
    // With canBeActive the search accepts objects in use, and the oldest comes first again.
    EXPECT_EQ(pools.GetPooledObject("Ball", true, /*canBeActive=*/true), first);

    // The second ball is still out, so the one put back is the only free object.
    pools.PutBack(first);
    EXPECT_EQ(pools.GetPooledObject("Ball"), first);
    EXPECT_EQ(first->Parent()->name, "Balls");
}

TEST_F(PoolTest, PoolsOfOneTemplateShareTheirObjectsAndReplaceLostOnes) {
    ObjectPooler& pools = Pools(R"(
        { "objectToPool": "Test/Ball", "poolName": "Balls", "amountToPool": 3, "shouldExpand": false },
        { "objectToPool": "Test/Ball", "poolName": "Balls", "amountToPool": 2 })");
    const Ref<SceneObject> group = Scene::Find("Balls");
    // Two entries with 3 and 2 objects share one group that holds the larger amount, not the sum
    // of 5.
    ASSERT_EQ(group->ChildCount(), 3);

    // With its objects destroyed, the pool must make a new one and not hand out a dead reference.
    // After a frame the new one is the group's only child.
    for (const Ref<SceneObject>& ball : group->Children()) ball->Destroy();
    const Ref<SceneObject> fresh = pools.GetPooledObject("Ball");
    RunFrames(1);
    EXPECT_THAT(group->Children(), testing::ElementsAre(fresh));
}

TEST_F(PoolTest, APieceThatIsNotAtRestIsPassedOver) {
    ShowMap();
    ObjectPooler& pools = *ObjectPooler::Instance;
    const Ref<SceneObject> busy = pools.GetPooledObject("Item", /*active=*/false);
    // The piece is inactive and would be handed out again, as in the first test; canBePooled alone
    // holds it back.
    busy->GetComponent<Item>()->canBePooled = false;
    EXPECT_NE(pools.GetPooledObject("Item", /*active=*/false), busy);
}

}  // namespace
}  // namespace qb
