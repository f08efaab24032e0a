/*
 * Checks curves and easings as plain functions, then tweens and animators inside a running engine.
 * Simulated time moves the objects, so the expected positions follow from the seconds run so far.
 * Probes keep a journal of what happens to their object, and the animator's events write into the
 * same journal, which shows the order of both.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/probe.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Animation = ProbeTest;

TEST(Curves, PassThroughTheirKeysAndWrap) {
    Curve bent = Curve::Straight(0, 0, 2, 10);
    // A quarter of the way from 0 to 2 gives a quarter of 10.
    EXPECT_FLOAT_EQ(bent.Evaluate(0.5f), 2.5f);
    bent.AddKey(1, -4);
    EXPECT_FLOAT_EQ(bent.Evaluate(1), -4);
    // Past the last key, at 2, the curve holds its end value.
    EXPECT_FLOAT_EQ(bent.Evaluate(9), 10);

    const Curve swing({{0, 0}, {1, 8}}, Curve::Wrap::PingPong);
    // Between 1 and 2 the curve runs backwards: 1.75 reads as 2 - 1.75 = 0.25.
    EXPECT_FLOAT_EQ(swing.Evaluate(1.75f), swing.Evaluate(0.25f));
    EXPECT_FLOAT_EQ(swing.Evaluate(2), 0);
}

TEST(Easings, HaveNoJumps) {
    for (int kind = static_cast<int>(Ease::InQuad); kind <= static_cast<int>(Ease::OutBounce); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        // Steps of 0.001 that may change the value by 0.02 allow a slope of about 20, steep but
        // not a jump.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << EnumName(ease);
    }
}

TEST_F(Animation, ASequenceStartsEachTweenFromWhereTheLastEnded) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    int completions = 0;
    // The delay ends at 0.5 s and the move at 1.5 s, so at 1 s it is halfway, at x = 2. The second
    // tween goes up until 2.5 s and back until 3.5 s, and must start from (4, 0), not from where
    // the object stood when it was made. There and back count as one completion.
    const Tween out = Tween::Move(*object, {4, 0}, 1).WithDelay(0.5f);
    Tween::Move(*object, {4, 2}, 1).After(out).PingPong(1).OnComplete(object.Get(), [&] { ++completions; });
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 2, 1e-3);
    RunSeconds(1.5);
    EXPECT_LT(Distance(object->Position(), {4, 2}), 0.05f);
    RunSeconds(2);
    EXPECT_EQ(object->Position(), Vec2(4, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ATweenEndsWithItsOwnerOrACancel) {
    const Ref<SceneObject> doomed = SceneObject::Create("a"), other = SceneObject::Create("b");
    int completions = 0;
    // The object scaled and the owner of the callback differ; destroying the first is enough to
    // end the tween without a completion.
    Tween::Scale(*doomed, kZero, 1).OnComplete(other.Get(), [&] { ++completions; });
    const Tween move = Tween::Move(*other, {90, 0}, 1).OnComplete(other.Get(), [&] { ++completions; });
    // Declared first, so that the callback can reach the handle and cancel the tween from within
    // its own step.
    Tween selfCancelling;
    selfCancelling = Tween::Progress(other.Get(), 0, [&](float) { selfCancelling.Cancel(); });
    selfCancelling.OnComplete(other.Get(), [&] { ++completions; });
    RunSeconds(0.5);
    doomed->Destroy();
    move.Cancel();
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    // Cancelled at half of 90, and left there rather than put back or finished.
    EXPECT_NEAR(other->Position().x, 45, 0.01);
}

// The leaf's track is relative: from its own (1, 1) it moves up to 4 to the right while "open"
// plays. In "vanish" two events share one moment, and the first switches the door off, so the
// second must not run.
constexpr const char* kDoor = R"x({"name": "door", "components": {"Probe": {}, "Animator": {"controller": {
    "start": "open",
    "states": {
        "open": {"next": "idle", "events": [[0, "Note(\"entered\")"], [1, "Note(\"opened\")"]],
                 "tracks": [{"path": "leaf", "property": "position", "relative": true, "keys": [[0, [0, 0]], [1, [4, 0]]]}]},
        "idle": {},
        "shake": {"loop": true, "length": 0.5, "events": [[0.25, "Note(\"rattle\")"]]},
        "vanish": {"events": [[0.1, "SetActive(false)"], [0.1, "Note(\"too late\")"]]}},
    "transitions": [{"from": "idle", "flag": "windy", "to": "shake"}, {"from": "shake", "flag": "windy", "is": false, "to": "idle"}]}}},
    "children": [{"name": "leaf", "position": [1, 1]}]})x";

TEST_F(Animation, StatesMarkTheirEventsAndPutThingsBack) {
    const Ref<SceneObject> door = Make(kDoor);
    const Ref<Animator> animator = door->GetComponent<Animator>();
    door->name = "door";
    // No transition leads out of "open", so the flag waits until that state has passed into
    // "idle".
    animator->SetBool("windy", true);
    RunSeconds(0.5);
    EXPECT_LT(Distance(door->Get("leaf").Position(), {3, 1}), 1e-3f);
    Probe::TakeJournal();

    animator->speed = 0;
    RunSeconds(2);
    animator->speed = 1;
    RunSeconds(1.5);
    // "open" still has 0.5 s to go after the standstill, which leaves 1 s of "shake": two loops of
    // 0.5 s with a rattle in each.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("door opened", "door rattle", "door rattle"));
    EXPECT_EQ(door->Get("leaf").Position(), Vec2(1, 1));

    animator->SetTrigger("vanish");
    RunSeconds(1);
    // Switched on again, the animator begins at its start state, so the event at 0 is noted once
    // more.
    door->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Probe::journal, ElementsAre("door disable", "door enable", "door entered"));
}

TEST_F(Animation, ATrackOrEventThatFitsNothingIsRefusedOnLoading) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("tracks": [{"path": "x", "property": "scale", "keys": [[0, 1]]}])", "no object \"x\""},
        {R"("tracks": [{"property": "rotation", "keys": [[0, true]]}])", "no property \"rotation\""},
        {R"("tracks": [{"property": "rotation", "keys": [[0, 1], [1, true]]}])", "same kind"},
        {R"("events": [[0, "Fly"]])", "no operation \"Fly\""},
        {R"("next": "b")", "no state \"b\""},
    };
    for (const auto& [state, message] : cases) {
        // The text goes inside state "a", and the error must come while the object is made, before
        // the state plays.
        const auto make = [&, &state = state] {
            Make(R"({"components": {"Animator": {"controller": {"states": {"a": {)" + state + "}}}}}}");
        };
        EXPECT_THAT(make, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace qb
