/*
 * Queues window events and reads the input state back frame by frame. Watch runs one frame, then
 * notes what the given function describes, so the expected lists hold one text per frame. They
 * show how events sent together are spread over frames without losing a press, a release or their
 * order.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;

class InputTest : public EngineTest {
protected:
    std::vector<std::string> Watch(int frames, const std::function<std::string()>& describe) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            seen.push_back(describe());
        }
        return seen;
    }
};

std::string Mouse() {
    // Down and up are asked first, since a button that was just pressed may count as held as well.
    const char* state = Input::GetMouseButtonDown() ? "down"
                        : Input::GetMouseButtonUp() ? "up"
                        : Input::GetMouseButton()   ? "held"
                                                    : "idle";
    return fmt::format("{} {}", state, Input::MousePosition().x);
}

std::string Touches() {
    std::string text;
    for (const Touch& touch : Input::Touches())
        text += fmt::format("{}{} ", EnumName(touch.phase), touch.finger);
    return text;
}

TEST_F(InputTest, AGestureWithinOneFrameIsSeenWhole) {
    world.input.Press({1, 0});
    world.input.MoveTo({2, 0});
    world.input.MoveTo({3, 0});
    world.input.Release({3, 0});
    world.input.Click({9, 0});
    // The two moves share a frame, where only the last position, 3, is seen. Each press and
    // release gets its own frame, so the click at 9 begins after the first release.
    EXPECT_THAT(Watch(6, Mouse), ElementsAre("down 1", "held 3", "up 3", "down 9", "up 9", "idle 9"));
}

TEST_F(InputTest, TheMouseIsAFingerAndASecondFingerIsNotTheMouse) {
    world.input.Press({1, 0});
    world.input.Send({.type = Type::PointerDown, .position = {7, 0}, .finger = 1});
    world.input.Send({.type = Type::PointerUp, .position = {7, 0}, .finger = 1});
    world.input.MoveTo({2, 0});
    world.input.Release({2, 0});
    // Finger 1 goes down and up at x = 7, but the mouse stays at 1 throughout: only finger 0 moves
    // it.
    EXPECT_THAT(Watch(6, [] { return Touches() + Mouse(); }),
                ElementsAre("Began0 down 1", "Stationary0 Began1 held 1", "Stationary0 Ended1 held 1",
                            "Moved0 held 2", "Ended0 up 2", "idle 2"));
}

TEST_F(InputTest, TypingAndEditingKeysKeepTheirOrder) {
    Input::SetTextInput(true);
    world.input.TypeText("ab");
    world.input.Send({.type = Type::KeyDown, .key = Key::Backspace});
    // The key is still down from the event before, so this press is a repeat without a new down,
    // and the release falls into the same frame.
    world.input.Tap(Key::Backspace);
    world.input.TypeText("c");
    const auto keys = [] {
        return Input::TypedText() + (Input::GetKeyDown(Key::Backspace) ? "down" : "") +
               (Input::GetKeyRepeat(Key::Backspace) ? "<" : "") +
               (Input::GetKeyUp(Key::Backspace) ? "up" : "");
    };
    EXPECT_THAT(Watch(4, keys), ElementsAre("ab", "down<", "<up", "c"));
}

TEST_F(InputTest, WindowEventsReachTheEngine) {
    for (const Type type : {Type::Pause, Type::FocusLost, Type::Close}) world.input.Send({type});
    RunFrames(1);
    EXPECT_TRUE(engine->Paused());
    EXPECT_FALSE(engine->Focused());
    EXPECT_TRUE(world.device.IsQuitRequested());
}

}  // namespace
}  // namespace qb
