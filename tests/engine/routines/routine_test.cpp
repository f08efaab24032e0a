/*
 * Starts coroutines on a Probe and counts frames to pin down when they resume, what ends them and
 * what a failure in one does to the rest. A routine runs at once up to its first wait, and frames
 * then take it further. Several of the small routines write through pointers into the test's own
 * variables, so those must outlive the routine.
 */
#include "engine/probe.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Routines = ProbeTest;

Routine Count(
    int* steps, std::function<void()> eachStep = [] {}) {
    for (;;) {
        // The callback comes before the count, so it sees the number of steps already finished.
        eachStep();
        ++*steps;
        co_await NextFrame();
    }
}

Routine Nap(float seconds) {
    co_await Seconds(seconds);
}

Routine SetWhen(bool* done, const bool* condition) {
    co_await WaitUntil([&] { return *condition; });
    *done = true;
}

Routine Join(RoutineHandle other, std::int64_t* frame) {
    co_await other;
    *frame = Time::Frame();
}

Routine Descend(int depth, int* returned) {
    if (depth > 0) co_await Descend(depth - 1, returned);
    ++*returned;
}

Routine FollowEmptyRef(bool* wentOn) {
    co_await NextFrame();
    Ref<Probe>()->Note("unreachable");
    *wentOn = true;
}

Routine NoteEachFrameAfter(Ref<Probe> probe, Wait first, std::string what) {
    co_await first;
    for (;;) {
        probe->Note(what);
        co_await NextFrame();
    }
}

TEST_F(Routines, AFrameResumesThemInStartOrderWhereverTheyBeganToWait) {
    const Ref<Probe> probe = Probe::Spawn("p");
    probe->StartRoutine(NoteEachFrameAfter(probe, EndOfFrame(), "a"));
    probe->StartRoutine(NoteEachFrameAfter(probe, FixedStep(), "b"));
    probe->StartRoutine(NoteEachFrameAfter(probe, Seconds(0.03f), "c"));
    probe->StartRoutine(NoteEachFrameAfter(probe, Seconds(0.08f), "d"));
    probe->StartRoutine(NoteEachFrameAfter(probe, NextFrame(), "e"));
    Probe::TakeJournal();
    // This frame of 0.05 seconds covers a fixed step and c's 0.03, and each routine first resumes
    // in the phase it waited for, so a comes last. The 0.08 of d is only up in the second frame,
    // where all five follow the order they were started in.
    engine->RunFrame(0.05);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("p first", "p b", "p c", "p e", "p a"));
    engine->RunFrame(0.05);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("p a", "p b", "p c", "p d", "p e"));
}

TEST_F(Routines, EndWithTheirObjectButNotWithADisabledComponent) {
    const struct {
        const char* name;
        void (*act)(Probe&);
        bool goesOn;
    } cases[] = {
        {"disabled", [](Probe& probe) { probe.SetEnabled(false); }, true},
        {"parent off and on",
         [](Probe& probe) {
             probe.Object().Parent()->SetActive(false);
             probe.Object().Parent()->SetActive(true);
         },
         false},
        {"destroyed", [](Probe& probe) { probe.Object().Destroy(); }, false},
        {"removed", [](Probe& probe) { probe.Remove(); }, false},
    };
    for (const auto& each : cases) {
        int steps = 0;
        const Ref<Probe> probe = Probe::Spawn("owner", SceneObject::Create("parent"));
        const RoutineHandle handle = probe->StartRoutine(Count(&steps));
        EXPECT_EQ(steps, 1) << each.name;
        each.act(*probe);
        // Destruction takes effect within a frame, so one has to pass before the count begins.
        RunFrames(1);
        const int before = steps;
        RunFrames(3);
        EXPECT_EQ(steps - before, each.goesOn ? 3 : 0) << each.name;
        EXPECT_EQ(handle.Running(), each.goesOn) << each.name;
        // The routine on the disabled component is still running and writes to steps, which dies
        // with this round of the loop.
        handle.Stop();
    }
}

TEST_F(Routines, OneThatEndsItsOwnerRunsOnToItsNextWait) {
    int deactivating = 0, destroying = 0;
    const Ref<Probe> a = Probe::Spawn("a"), b = Probe::Spawn("b");
    // On the second step deactivating is 1, so the object goes off, yet the routine still counts
    // to 2 before it ends at its wait.
    a->StartRoutine(Count(&deactivating, [&] { a->Object().SetActive(deactivating < 1); }));
    b->StartRoutine(Count(&destroying, [&] {
        if (destroying == 1) b->Object().Destroy();
    }));
    RunFrames(5);
    EXPECT_EQ(deactivating, 2);
    EXPECT_EQ(destroying, 2);
    EXPECT_FALSE(b);
}

TEST_F(Routines, AConditionThatHoldsCostsNoFrame) {
    bool yes = true, later = false, first = false, second = false;
    const Ref<Probe> probe = Probe::Spawn("owner");
    probe->StartRoutine(SetWhen(&first, &yes));
    probe->StartRoutine(SetWhen(&second, &later));
    EXPECT_TRUE(first);
    RunFrames(2);
    EXPECT_FALSE(second);
    later = true;
    RunFrames(1);
    EXPECT_TRUE(second);
}

TEST_F(Routines, AnAwaiterResumesInTheFrameInWhichTheOtherEnds) {
    const Ref<Probe> probe = Probe::Spawn("owner");
    std::int64_t frame = 0;
    // Both joins write to frame, the outer one last. Half a second is 30 frames at 60 a second, so
    // a join that cost a frame of its own would show as 31 or more.
    probe->StartRoutine(Join(probe->StartRoutine(Join(probe->StartRoutine(Nap(0.5f)), &frame)), &frame));
    RunSeconds(1);
    EXPECT_EQ(frame, 30);
}

TEST_F(Routines, DeepCallsDoNotUseTheStack) {
    int returned = 0;
    Probe::Spawn("owner")->StartRoutine(Descend(200'000, &returned));
    EXPECT_EQ(returned, 200'001);
}

TEST_F(Routines, AnEmptyRefEndsThatRoutineAlone) {
    const Ref<Probe> probe = Probe::Spawn("owner");
    bool wentOn = false;
    int steps = 0;
    probe->StartRoutine(FollowEmptyRef(&wentOn));
    probe->StartRoutine(Count(&steps));
    RunFrames(3);
    EXPECT_FALSE(wentOn);
    // One step on starting, then one in each of the three frames.
    EXPECT_EQ(steps, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on \"owner\"")));
}

TEST_F(Routines, DelayedCallsFollowGameTimeAndEndOnlyWithDestruction) {
    const Ref<Probe> hidden = Probe::Spawn("hidden"), doomed = Probe::Spawn("doomed");
    int calls = 0;
    hidden->CallAfter(1, [&] { calls += 1; });
    doomed->CallAfter(1, [&] { calls += 10; });
    hidden->Object().SetActive(false);
    doomed->Object().DestroyAfter(0.5f);
    // At half speed one game second takes two real ones: 1.9 seconds give 0.95, and another 0.1
    // reaches 1. The doomed object goes after one real second, and the amounts 1 and 10 tell the
    // calls apart.
    Time::SetScale(0.5f);
    RunSeconds(1.9);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, ACallLeftWithADepartingComponentGoesWithIt) {
    const Ref<Probe> parent = Probe::Spawn("parent"), child = Probe::Spawn("child", &parent->Object());
    bool called = false;
    // The hook runs while the parent is itself being destroyed, so the call is left with a
    // component already on its way out.
    child->destroy = [&] { parent->CallAfter(0.1f, [&] { called = true; }); };
    parent->Object().Destroy();
    RunSeconds(1);
    EXPECT_FALSE(called);
}

TEST_F(Routines, ALongFrameIsCappedBeforeItIsScaled) {
    Time::SetScale(2);
    engine->RunFrame(5);
    // The cap is 0.1. Capped first, 5 becomes 0.1 and then 0.2; scaled first, it would end at 0.1.
    EXPECT_NEAR(Time::Now(), 0.2, 1e-6);
}

}  // namespace
}  // namespace qb
