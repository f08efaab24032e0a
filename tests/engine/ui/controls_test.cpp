/*
 * Drives buttons, a toggle, a dropdown, a popup and a text field with simulated pointer and key
 * input and checks what they report. The fixture sets up a camera and a canvas; tests add controls
 * below that canvas, feed input and run frames to let it take effect. Clicks on the counting
 * buttons go into one shared counter, which ClicksFromDrag empties as it reads it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kMiddle{270, 480}, kCorner{5, 5};

class UiControlsTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Add(std::string_view path) {
        return Template::Load(path).Instantiate(canvas)->GetComponent<T>();
    }

    Ref<Button> AddCountingButton() {
        const auto button = Add<Button>("UI/ButtonGreen");
        // The button is also the owner of the subscription, which therefore ends with it.
        button->onClick.Subscribe(button.Get(), [this] { ++clicks; });
        return button;
    }

    int ClicksFromDrag(Vec2 from, Vec2 to) {
        world.input.Drag(from, to);
        RunFrames(4);
        return std::exchange(clicks, 0);
    }

    void Tap(Key key) {
        world.input.Tap(key);
        RunFrames(2);
    }

    Ref<SceneObject> camera = Make(R"({"position": [3, 7], "components": {"Camera": {}}})");
    Ref<SceneObject> canvas = Template::Load("UI/Canvas").Instantiate();
    int clicks = 0;
};

TEST_F(UiControlsTest, ClickNeedsPressAndReleaseOnTheButton) {
    AddCountingButton();
    EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle + Vec2(20)), 1);
    EXPECT_EQ(ClicksFromDrag(kMiddle, kCorner), 0);
    EXPECT_EQ(ClicksFromDrag(kCorner, kMiddle), 0);
}

// A popup that comes up under a finger already down takes nothing from that tap, nor does what it covers.
TEST_F(UiControlsTest, APopupThatAppearsDuringATapDoesNotTakeIt) {
    AddCountingButton();
    world.input.Press(kMiddle);
    RunFrames(2);
    const auto popup = Add<Button>("UI/ButtonGreen");
    int popupClicks = 0;
    popup->onClick.Subscribe(popup.Get(), [&] { ++popupClicks; });
    RunFrames(2);
    // The first button had the press and the popup gets the release, so neither has a whole click.
    world.input.Release(kMiddle);
    RunFrames(2);
    EXPECT_EQ(popupClicks, 0);
    EXPECT_EQ(clicks, 0);

    EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle), 0);
    EXPECT_EQ(popupClicks, 1) << "a tap begun over the popup is its own";
}

TEST_F(UiControlsTest, LockedButtonsStopThePointerAndSwitchedOffOnesLetItThrough) {
    const auto button = AddCountingButton();
    const auto group = canvas->AddComponent<CanvasGroup>();
    const struct {
        // A reference, so the loop can switch the real setting off and on again, with one off at a
        // time.
        bool& setting;
        bool stopsPointer;
    } cases[] = {
        {button->interactable, true},
        {group->interactable, true},
        {group->blocksRaycasts, false},
        {canvas->GetComponent<Canvas>()->raycaster, false},
    };
    for (const auto& [setting, stopsPointer] : cases) {
        setting = false;
        EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle), 0);
        EXPECT_EQ(Ui::IsPointerOver(), stopsPointer);
        setting = true;
    }

    button->Object().SetLocalScale(kZero);
    // A scale of zero has no inverse, so a point away from the button is tried: the button must
    // cover nothing, rather than everything.
    EXPECT_FALSE(Ui::HitTest(kCorner)) << "a button scaled to nothing";
}

TEST_F(UiControlsTest, WhatIsDrawnInFrontGetsThePointer) {
    const Ref<SceneObject> button = &AddCountingButton()->Object();
    Template::Load("UI/Dim").Instantiate(canvas);
    EXPECT_THAT(ClickUi(world.input, button).message(), HasSubstr("covered by"));
    EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle), 0);

    // The dimmer was added later and so lies in front. A canvas of its own with a higher order
    // lifts the button above it.
    button->AddComponent<Canvas>([](Canvas& own) { own.sortingOrder = 1; });
    EXPECT_TRUE(ClickUi(world.input, button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, TheClickThatClosesAMenuStaysOnTheUi) {
    // The first operation switches the button's own object off, and the second must still run.
    const auto button = Make(R"j({"include": "UI/ButtonPink",
        "components": {"Button": {"onClick": [".:SetActive(false)", ".:Destroy"]}}})j",
                             canvas);
    EXPECT_EQ(button->GetComponent<Button>()->FirstOperation(), "SetActive");
    ASSERT_TRUE(ClickUi(world.input, button));
    EXPECT_FALSE(button);
    // The button is gone, but until the next frame the pointer still counts as over the UI, so a
    // game that asks does not take the same click for its own.
    EXPECT_TRUE(Ui::IsPointerOver());
    RunFrames(1);
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(UiControlsTest, PressEasesInAPausedGameAndIsForgottenWhenHidden) {
    const auto button = AddCountingButton();
    Time::SetScale(0);
    world.input.Press(kMiddle);
    RunSeconds(1);
    // Game time stands still, so the easing has to follow real time to get here.
    EXPECT_EQ(button->ShownScale(), button->pressScale);

    // The release comes while the button is hidden. The press must neither click nor leave the
    // button small when it returns.
    button->Object().SetActive(false);
    world.input.Release(kMiddle);
    RunFrames(1);
    button->Object().SetActive(true);
    EXPECT_EQ(button->ShownScale(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiControlsTest, ToggleReportsChangesOnly) {
    const auto toggle = Add<Toggle>("UI/Toggle");
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe(toggle.Get(), [&](bool on) { changes.push_back(on); });
    ASSERT_TRUE(ClickUi(world.input, &toggle->Object()));
    EXPECT_TRUE(toggle->Object().Get("On").Active());
    EXPECT_FALSE(toggle->Object().Get("Off").Active());
    // It is already on since the click, so this reports nothing.
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(UiControlsTest, DropdownPicksFromAListThatStaysOnTheScreen) {
    const auto dropdown = Add<Dropdown>("UI/Dropdown");
    SceneObject& object = dropdown->Object();
    // This low, a list could run off the screen, and Option2 can be clicked only if it is in view.
    object.SetLocalPosition({0, -850});
    dropdown->SetOptions({"EN", "FR", "ZH"});
    std::vector<int> picks;
    dropdown->onValueChanged.Subscribe(dropdown.Get(), [&](int index) { picks.push_back(index); });

    ASSERT_TRUE(ClickUi(world.input, &object));
    ASSERT_TRUE(ClickUi(world.input, "Option2"));
    EXPECT_EQ(object.Get("Caption").GetComponent<Label>()->text, "ZH");

    AddCountingButton();
    ASSERT_TRUE(ClickUi(world.input, &object));
    EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle), 0) << "a click beside the list only closes it";
    EXPECT_FALSE(Scene::Find("Option0"));
    EXPECT_THAT(picks, ElementsAre(2));
}

TEST_F(UiControlsTest, AClosedPopupFadesAwayButStopsNoClick) {
    const auto quadCount = [&] { return world.display.lastPicture.Quads().size(); };
    world.display.visible = true;
    AddCountingButton();
    RunFrames(1);
    const size_t without = quadCount();
    const Ref<SceneObject> popup = Template::Load("UI/Popup").Instantiate(canvas);
    RunSeconds(1);

    popup->SetActive(false);
    // The click reaches the button at once although the popup is still being drawn. After another
    // 0.3 seconds its quads are gone too.
    EXPECT_EQ(ClicksFromDrag(kMiddle, kMiddle), 1);
    EXPECT_GT(quadCount(), without);
    RunSeconds(0.3);
    EXPECT_EQ(quadCount(), without);

    popup->SetActive(true);
    popup->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(quadCount(), without) << "it was never seen";
}

TEST_F(UiControlsTest, TextFieldEditsWholeCharactersWhileSelected) {
    const auto field = Add<TextField>("UI/TextField");
    ASSERT_TRUE(ClickUi(world.input, &field->Object()));
    // The line break is dropped, which leaves a果园b with the caret at the end. Left and Backspace
    // remove 园, then Home and Right put the caret after the a. Keys move and delete by whole
    // characters, though each Chinese one takes three bytes.
    world.input.TypeText("a果\n园b");
    RunFrames(1);
    Tap(Key::Left);
    Tap(Key::Backspace);
    Tap(Key::Home);
    Tap(Key::Right);
    world.input.TypeText("-");
    RunFrames(1);
    EXPECT_EQ(field->Text(), "a-果b");
    Tap(Key::Delete);
    EXPECT_EQ(field->Text(), "a-b");

    world.input.TypeText(std::string(500, 'x'));
    RunFrames(1);
    // The field holds 32 characters. With 2 before the caret and 1 after it, 29 of the 500 fit.
    EXPECT_EQ(field->Text(), "a-" + std::string(29, 'x') + "b");

    field->SetText("");
    // A click beside the field ends the selection, so what is typed next goes nowhere.
    ClicksFromDrag(kCorner, kCorner);
    world.input.TypeText("late");
    RunFrames(1);
    EXPECT_EQ(field->Text(), "");
}

}  // namespace
}  // namespace qb
