/*
 * Lets tests use the UI as a player would and look for text that does not fit. Both jobs lay out
 * the UI first and then work with screen rectangles, so they see the positions of the current
 * state. ClickUi turns each obstacle into a failure message that names the object's path, and
 * sends the click only when none is left.
 */
#include "support/ui_driver.h"

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"

namespace qb {
namespace {

constexpr int kFramesPerClick = 2;
constexpr double kFrameSeconds = 1.0 / 60;

bool OnScreen(Vec2 point) {
    // One unit of slack on each side, so that a box flush with the edge is not reported.
    return Rect{-kOne, Screen::Size() + kOne}.Contains(point);
}

// Labels in the world, such as the map's level numbers, may well be out of view.
bool IsFixedToScreen(const SceneObject& object) {
    CanvasSpace outermost = CanvasSpace::World;
    // Each canvas met on the way up overwrites the last, so the outermost one decides. Without a
    // canvas the object counts as in the world.
    for (Ref<const SceneObject> outer = &object; outer; outer = outer->Parent()) {
        if (const auto canvas = outer->GetComponent<Canvas>()) outermost = canvas->space;
    }
    return outermost == CanvasSpace::Screen;
}

bool LeavesScreen(Label& label) {
    if (label.text.empty() || !IsFixedToScreen(label.Object())) return false;
    const Rect box = label.GetComponent<RectTransform>()->ScreenRect();
    // Two opposite corners are enough: when both lie inside, so does the box.
    return !OnScreen(box.min) || !OnScreen(box.max);
}

}  // namespace

testing::AssertionResult ClickUi(platform::ScriptedInput& input, Ref<SceneObject> target) {
    if (!target) return testing::AssertionFailure() << "there is no such object";
    const std::string path = target->Path();
    if (!target->Active()) return testing::AssertionFailure() << path << " is hidden";
    if (const auto control = target->GetComponent<Selectable>(); control && !control->CanInteract()) {
        return testing::AssertionFailure() << path << " is not interactable";
    }

    // Without this the rectangle could date from before the latest change to the UI.
    Ui::LayOut();
    const Vec2 point = target->GetComponent<RectTransform>()->ScreenRect().Center();
    if (!OnScreen(point)) return testing::AssertionFailure() << path << " is off the screen";
    const Ref<SceneObject> hit = Ui::HitTest(point);
    if (!hit) return testing::AssertionFailure() << path << " does not take the pointer";
    // A hit on a child counts too, such as the label on a button.
    if (!target->Contains(*hit))
        return testing::AssertionFailure() << path << " is covered by " << hit->Path();

    input.Click(point);
    // The click is handled while frames run, so its effects can be checked on return.
    for (int frame = 0; frame < kFramesPerClick; ++frame) Engine::Current().RunFrame(kFrameSeconds);
    return testing::AssertionSuccess();
}

testing::AssertionResult ClickUi(platform::ScriptedInput& input, std::string_view path) {
    const Ref<SceneObject> target = Scene::Find(path);
    return target ? ClickUi(input, target) : testing::AssertionFailure() << path << " is not shown";
}

std::vector<std::string> OverflowingLabels() {
    Ui::LayOut();
    std::vector<std::string> found;
    Scene::ForEach<Label>([&](Label& label) {
        if (label.Overflows() || LeavesScreen(label))
            found.push_back(label.Object().Path() + ": " + label.text);
    });
    return found;
}

}  // namespace qb
