/*
 * Checks the life of objects and components: the phases of a frame, waking and switching off,
 * references to what is destroyed, events, parenting, searches, loading a scene and starting a new
 * run. Destroy and Scene::Load take effect in a later part of the frame or in the next one, so
 * tests run a frame before they expect something to be gone. Spawning already writes to the
 * journal, so some tests empty it before the part they compare.
 */
#include "engine/base/reset_each_run.h"
#include "engine/probe.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scenes = ProbeTest;

Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

TEST_F(Scenes, AFrameRunsItsPhasesInOrder) {
    const Ref<Probe> probe = Probe::Spawn("a"), doomed = Probe::Spawn("b");
    probe->notesFrames = true;
    probe->update = [&] { doomed->Object().Destroy(); };
    probe->StartRoutine(NoteAfter(probe, EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(probe, NextFrame(), "routine"));
    probe->StartRoutine(NoteAfter(probe, FixedStep(), "step"));
    Probe::TakeJournal();
    // Two fixed steps fit into 0.05 seconds, and the waiting routine resumes after the first of
    // them. Though b is destroyed during the updates, it hears of it only after the late updates
    // and before the end of the frame.
    engine->RunFrame(0.05);
    EXPECT_THAT(Probe::journal, ElementsAre("a first", "b first", "a fixed", "a step", "a fixed", "a update",
                                            "a routine", "a late", "b disable", "b destroy", "a end"));
}

TEST_F(Scenes, ComponentsWakeInFileOrderAndOnlyOnceActive) {
    const auto top = Make(R"({"name": "t", "components": {"Probe": {}}, "children": [
        {"name": "off", "active": false, "components": {"Probe": {}}},
        {"name": "on", "components": {"Probe": {"enabled": false}}}]})");
    // A disabled component on an active object is created but not enabled; one on an inactive
    // object is not even created.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("t(Clone) create", "t(Clone) enable", "on create"));
    EXPECT_FALSE(Scene::Find("off"));
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 2);

    top->Find("off")->SetActive(true);
    top->SetActive(false);
    // The Probe on "on" was never enabled, so it gets no disable.
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("off create", "off enable", "t(Clone) disable", "off disable"));
    EXPECT_FALSE(Scene::FindFirst<Probe>());
}

TEST_F(Scenes, AStaleRefStaysEmptyAndFailsOnlyItsOwnCallback) {
    const Ref<Probe> gone = Probe::Spawn("gone"), careless = Probe::Spawn("careless");
    gone->Object().Destroy();
    EXPECT_TRUE(gone);
    RunFrames(1);

    int updates = 0;
    // Spawned after the destruction, when the slot is free again. The old reference must stay
    // empty rather than point to the newcomer.
    Probe::Spawn("reuses the slot")->update = [&] { ++updates; };
    careless->update = [&] { gone->Note("unreachable"); };
    RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Probe on \"careless\", in OnUpdate: followed an empty Ref<Probe>"));
}

TEST_F(Scenes, ARaiseRunsTheListItStartedWithLessTheDestroyed) {
    Event<> event;
    Tracked first, leaving, joining;
    auto dying = std::make_unique<Tracked>();
    std::string order;
    event.Subscribe(&first, [&] {
        order += "f";
        // The lambda goes on after taking itself off the list, so the raise under way must keep it
        // alive. In this raise leaving is still called, joining has to wait for the next, and
        // dying is skipped because its object no longer exists.
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaving);
        event.Subscribe(&joining, [&] { order += "j"; });
        dying.reset();
    });
    event.Subscribe(dying.get(), [&] { order += "d"; });
    event.Subscribe(&leaving, [&] { order += "l"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(order, "flj");
}

TEST_F(Scenes, ListeningEndsOnDisable) {
    Event<int> event;
    const Ref<Probe> probe = Probe::Spawn("a");
    int sum = 0;
    probe->Listen(event, [&](int value) { sum += value; });
    event.Raise(1);
    probe->SetEnabled(false);
    // Switching on again does not bring the subscription back, so the 10 is not added.
    probe->SetEnabled(true);
    event.Raise(10);
    EXPECT_EQ(sum, 1);
}

TEST_F(Scenes, OneThatHidesItselfWhileWakingHearsNothing) {
    Event<> event;
    int heard = 0;
    // The setup function runs before the component wakes, so the hook is in place for the first
    // enable. By the time Listen is called the object is off again, and a subscription made then
    // would have no coming disable to end it.
    SceneObject::Create("shy")->AddComponent<Probe>([&](Probe& probe) {
        probe.enable = [&] {
            probe.Object().SetActive(false);
            probe.Listen(event, [&] { ++heard; });
        };
    });
    event.Raise();
    EXPECT_EQ(heard, 0);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPlacement) {
    const auto parent = Make(R"({"position": [1, 2, 3], "rotation": 90, "scale": 2,
                                 "children": [{"name": "c", "position": [1, 0, -1]}]})");
    const Ref<SceneObject> child = parent->Find("c");
    // Taken off its parent first, then put back. The local (1, 0), turned by 90 and doubled, is
    // (0, 2), which added to (1, 2) gives (1, 4). Depth is added without scaling: 3 - 1 = 2.
    for (const Ref<SceneObject>& next : {Ref<SceneObject>(), parent}) {
        child->SetParent(next);
        EXPECT_LT(Distance(child->Position(), {1, 4}), 1e-5f);
        EXPECT_EQ(child->Scale(), Vec2(2));
        EXPECT_EQ(child->Rotation(), 90);
        EXPECT_EQ(child->Depth(), 2);
    }
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Scenes, ALoadKeepsOnlyKeptObjectsAndABrokenOneKeepsEverything) {
    resources.AddFile("Scenes/index.json", R"(["broken", "second"])");
    resources.AddFile("Scenes/second.json",
                      R"({"children": [{"name": "new", "components": {"Probe": {}}}]})");
    // An object called old does exist, but in the running scene, where a reference in this file
    // does not reach.
    resources.AddFile("Scenes/broken.json",
                      R"({"children": [{"components": {"Probe": {"partner": "@old"}}}]})");
    const Ref<Probe> old = Probe::Spawn("old"), kept = Probe::Spawn("kept", &old->Object());
    // Its parent is not kept, so it has to outlive the object that it hangs below.
    kept->Object().KeepAcrossLoads();

    engine->LoadScene(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/broken.json")));
    Scene::Load(1);
    // Load only asks for the change, which the next frame carries out. The failed load before it
    // has destroyed nothing either.
    EXPECT_TRUE(old);
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Name(), "second");
    EXPECT_THAT(Scene::FindAll<Probe>(), ElementsAre(kept, Scene::Find("new")->GetComponent<Probe>()));
}

int leftOver = 7;
// Holds on to the starting value 7 and puts it back when a new run begins.
const ResetEachRun resets{leftOver};

// One switched on during the updates gets its own in the same pass when it comes later, else in the next.
TEST_F(Scenes, UpdatesGoToWhatRunsInTheOrderOfCreation) {
    const Ref<Probe> a = Probe::Spawn("a"), b = Probe::Spawn("b"), c = Probe::Spawn("c"),
                     d = Probe::Spawn("d");
    for (const Ref<Probe>& probe : {a, b, c, d}) {
        probe->update = [probe] { probe->Note("update"); };
    }
    RunFrames(1);
    b->Object().SetActive(false);
    d->Object().SetActive(false);
    RunFrames(1);
    // These hooks switch on one Probe created later than the caller and one created earlier, which
    // are the two cases to tell apart.
    a->update = [&] {
        a->Note("update");
        d->Object().SetActive(true);
    };
    c->update = [&] {
        c->Note("update");
        b->Object().SetActive(true);
    };
    const auto updates = [] {
        std::vector<std::string> notes = Probe::TakeJournal();
        std::erase_if(notes, [](const std::string& note) { return !note.ends_with("update"); });
        return notes;
    };
    // Throws away the updates noted while setting up.
    updates();

    RunFrames(1);
    EXPECT_THAT(updates(), ElementsAre("a update", "c update", "d update"));
    RunFrames(1);
    EXPECT_THAT(updates(), ElementsAre("a update", "b update", "c update", "d update"));
}

struct Weighed {
    virtual ~Weighed() = default;
    virtual int Weight() const = 0;
};

// The interface sits at another place in each, so that a cast that got its step wrong reads the wrong field.
struct Light : Component, Weighed {
    int Weight() const override { return 1; }
};
struct Heavy : Component {
    // Moves Weighed further from the start of the object than it is in Light.
    double padding[3] = {};
};
struct Heavier : Heavy, Weighed {
    int Weight() const override { return 9; }
};

TEST_F(Scenes, ASearchByInterfaceFindsEachClassItsOwnWay) {
    const Ref<SceneObject> light = SceneObject::Create("light"), heavy = SceneObject::Create("heavy");
    light->AddComponent<Light>();
    // Probe is no Weighed, so the search must pass over it to reach the Heavier behind it.
    heavy->AddComponent<Probe>();
    heavy->AddComponent<Heavier>();
    // The second round would show a wrong answer remembered from the first.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(light->GetComponent<Weighed>()->Weight(), 1);
        EXPECT_EQ(heavy->GetComponent<Weighed>()->Weight(), 9);
        EXPECT_TRUE(heavy->GetComponent<Heavy>());
        EXPECT_FALSE(light->GetComponent<Heavy>());
        std::vector<int> weights;
        for (const Ref<Weighed>& each : Scene::FindAll<Weighed>()) weights.push_back(each->Weight());
        EXPECT_THAT(weights, ElementsAre(1, 9));
    }
}

struct Plain : Component {};
struct Other : Component {};

// Each search below is the first of its type, so it reads every component in the scene.
TEST_F(Scenes, WhatIsGoneFromAnywhereInTheSceneIsNeverFoundAgain) {
    std::vector<Ref<Plain>> plain;
    for (const char* name : {"a", "b", "c", "d"})
        plain.push_back(SceneObject::Create(name)->AddComponent<Plain>());
    plain[0]->Object().Destroy();
    RunFrames(1);
    EXPECT_THAT(Scene::FindAll<Plain>(), ElementsAre(plain[1], plain[2], plain[3]));

    plain[2]->Remove();
    RunFrames(1);
    EXPECT_THAT(Scene::FindAll<Other>(), testing::IsEmpty());
    EXPECT_THAT(Scene::FindAll<Plain>(), ElementsAre(plain[1], plain[3]));
}

TEST_F(Scenes, ATypeFirstSearchedAfterManyDestructionsFindsTheLivingInTheOrderOfCreation) {
    constexpr int kBatch = 3000;  // enough for the scene to sweep its list of components on the way
    std::vector<Ref<Probe>> spawned, living;
    for (int i = 0; i < kBatch; ++i) spawned.push_back(Probe::Spawn("first"));
    for (int i = 0; i < kBatch; ++i) {
        if (i % 2 == 0) spawned[i]->Object().Destroy();
        if (i % 2 == 1) living.push_back(spawned[i]);
    }
    // Nothing in this test has searched for Probe yet, so the search below begins with a list that
    // has lost 1500 entries. It must still give the 1500 left and the 3000 new ones in order.
    RunFrames(1);
    for (int i = 0; i < kBatch; ++i) living.push_back(Probe::Spawn("second"));
    EXPECT_TRUE(Scene::FindAll<Probe>() == living);
}

TEST_F(Scenes, ANewRunStartsFromNothing) {
    // The first draw of this run, to be compared with the first of the next.
    const int draw = RulesRandom().Range(0, 1'000'000);
    const Ref<Probe> kept = Probe::Spawn("kept");
    kept->Object().KeepAcrossLoads();
    leftOver = 8;
    Engine::Local<int>() = 8;
    RunFrames(1);

    Restart();
    // A draw from this generator must not shift the sequence of the other.
    CosmeticRandom().Value();
    EXPECT_EQ(RulesRandom().Range(0, 1'000'000), draw);
    EXPECT_FALSE(kept);
    EXPECT_EQ(leftOver, 7);
    EXPECT_EQ(Engine::Local<int>(), 0);
    EXPECT_EQ(Time::Now(), 0);
}

}  // namespace
}  // namespace qb
