/*
 * Opens the game's menus at several screen sizes, once per language, and checks that no label
 * overflows and that no two texts in a menu cross. Each test starts the game, reaches a menu by
 * its path and hands it to one of two helpers, which both end in ExpectFitNow. OpenAndExpectFit
 * opens and closes the menu anew for each size, while ExpectFit needs a menu that is open already
 * and leaves it open. What a menu shows has to be set up before the helper is called.
 */
#include <fmt/core.h>

#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/boosts/boost_shop.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/support/player_test.h"
#include "platform/sdl/offscreen_display.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

constexpr Vec2i kScreens[] = {{540, 960}, {480, 1040}, {1024, 768}, {1280, 720}, {1920, 1080}};

// The part of the label's rectangle that its text takes up, in world units.
Rect TextBox(Label& label) {
    const Rect box = label.GetComponent<RectTransform>()->WorldRect();
    // The object's scale brings the text's size into the units of the world rectangle. Without a
    // side to lean on, the text counts as centred. A left-aligned text 40 wide in a box from 0 to
    // 100 gets its middle at 20 and so takes up 0 to 40.
    const Vec2 half = label.TextSize() * label.Object().Scale() / 2.f;
    Vec2 middle = box.Center();
    if (label.align == TextAlign::Left) middle.x = box.min.x + half.x;
    if (label.align == TextAlign::Right) middle.x = box.max.x - half.x;
    return {middle - half, middle + half};
}

std::vector<std::string> OverlappingLabels(const SceneObject& menu) {
    Ui::LayOut();
    std::vector<Ref<Label>> labels = menu.GetComponentsInChildren<Label>();
    // An empty text has nothing to cover, yet even a box without size would count as a hit below
    // if it lay inside another.
    std::erase_if(labels, [](const Ref<Label>& label) { return label->text.empty(); });

    std::vector<std::string> found;
    for (size_t i = 0; i < labels.size(); ++i) {
        // With j below i each pair is compared once, and no label with itself.
        for (size_t j = 0; j < i; ++j) {
            const Rect a = TextBox(*labels[i]), b = TextBox(*labels[j]);
            // The comparisons are strict, so texts that merely touch pass: 0 to 40 beside 40 to 80
            // is no overlap.
            if (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) {
                found.push_back(labels[i]->Object().Path() + " over " + labels[j]->Object().Path());
            }
        }
    }
    return found;
}

// With the real fonts. Opening a menu also proves that it has the children which its code reaches for: a
// missing one is a logged error.
class MenuLayout : public PlayerTest, public testing::WithParamInterface<const char*> {
protected:
    MenuLayout() {
        display.visible = false;
        world.device.language = GetParam();
        engine.emplace(world.View(display), resources, 1);
    }
    // The display belongs to this class and is destroyed before the members of the base, so the
    // engine that was built on it has to go first.
    ~MenuLayout() override { engine.reset(); }

    void ExpectFitNow(const SceneObject& menu) const {
        SCOPED_TRACE(testing::Message() << menu.Path() << " at " << display.size.x << "x" << display.size.y);
        // A closed menu says nothing about its layout. The assert leaves just this function, so
        // the caller's loop still tries the remaining sizes.
        ASSERT_TRUE(menu.Active());
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
        EXPECT_THAT(OverlappingLabels(menu), testing::IsEmpty());
    }

    // Resizes the screen under an open menu.
    void ExpectFit(const SceneObject& menu) {
        for (const Vec2i size : kScreens) {
            display.size = size;
            RunFrames(3);
            ExpectFitNow(menu);
        }
    }

    void OpenAndExpectFit(SceneObject& menu) {
        for (const Vec2i size : kScreens) {
            display.size = size;
            RunFrames(3);
            menu.SetActive(true);
            RunSeconds(0.6);
            ExpectFitNow(menu);
            // Closed again so that the next size sees a fresh opening. It also means that the menu
            // is left closed for whatever the test does next.
            menu.SetActive(false);
        }
    }

    static SceneObject& Menu(std::string_view path) { return MenuReference::THIS->Object().Get(path); }

    platform::OffscreenDisplay display{kScreens[0]};
};

TEST_P(MenuLayout, TheMenusOfTheMapFit) {
    OpenGame(1, 12345);
    ExpectFit(*Scene::Find("TopBar"));
    for (const char* name :
         {"Settings", "SettingPanel", "LiveShop", "GemsShop", "BoostInfo", "Rate(Clone)"}) {
        OpenAndExpectFit(Menu(name));
    }
    InitScript::Instance->ShowGemsReward(1000);
    OpenAndExpectFit(Menu("Reward"));

    // The loop above has left the panel closed. It is opened by hand here, with both account
    // buttons shown, and stays open because Confirm is a child of it and could not be active
    // otherwise.
    Menu("SettingPanel").SetActive(true);
    for (const char* button : {"Bind", "Delete"})
        Menu("SettingPanel/Image/Account").Get(button).SetActive(true);
    RunSeconds(0.6);
    ExpectFit(Menu("SettingPanel"));
    OpenAndExpectFit(Menu("SettingPanel/Confirm"));
}

TEST_P(MenuLayout, TheRewardScreensFit) {
    OpenGame();
    for (const char* name : {"Daily", "BonusSpin", "CDKEYPanel"}) OpenAndExpectFit(Menu(name));
    BoostShop& shop = *Menu("BoostShop").GetComponent<BoostShop>();
    // None ends the loop, so each type with a lower value gets its turn on the one shop panel.
    for (int kind = 0; kind < static_cast<int>(BoostType::None); ++kind) {
        shop.SetBoost(shop.Product(static_cast<BoostType>(kind)), {});
        OpenAndExpectFit(shop.Object());
    }
    OpenAndExpectFit(Scene::Find("Consent")->Get("Popup"));
    Press("VideoButton/Button");
    RunSeconds(2);
    // The button press has to open this one, so it is measured with ExpectFit, which fails if it
    // is not active.
    ExpectFit(*Scene::Find("HouseClip"));
}

TEST_P(MenuLayout, TheStartMenuOfEveryShippedLevelFits) {
    OpenGame();
    for (int level = 1; level <= CrosssceneData::totalLevels; ++level) {
        SCOPED_TRACE(level);
        InitScript::OpenMenuPlay(level);
        OpenAndExpectFit(Menu("MenuPlay"));
    }
}

TEST_P(MenuLayout, TheMenusOfALevelFit) {
    DrawnLevel level = HopelessLevel();
    for (const char* fruit : {"strawberry", "blueberry", "pear"}) {
        // The leading comma joins each goal to those that the level already has. The doubled
        // braces are fmt's way to write single ones.
        level.goals += fmt::format(
            R"(, {{ "targetType": "CollectItems", "sprites": ["piece_{}"], "CountDrawer": 100 }})", fruit);
    }
    Replace(1, level);
    OpenGame();
    PressNode(1);
    Press("MenuPlay/Image/Play");
    AwaitState(GameState::Playing);

    // Six digits, to give a menu that shows the score a wide number to fit.
    LevelManager::Score = 123456;
    for (const char* name : {"PrePlay", "MenuPause", "MenuFailed", "MenuComplete"}) {
        OpenAndExpectFit(Menu(name));
    }
    // Both variants fill the same panel, so it is measured after each of them.
    for (const auto variant : {&PreFailed::SetFailed, &PreFailed::SetBombFailed}) {
        std::invoke(variant, *Menu("PreFailed").GetComponent<PreFailed>());
        OpenAndExpectFit(Menu("PreFailed"));
    }
    for (const Ref<SceneObject>& banner : Scene::Find("Banners")->Children()) OpenAndExpectFit(*banner);
}

// The parameter is both the device's language and the suffix of the test's name, for which
// GoogleTest takes letters and digits but no spaces or brackets.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLayout, testing::Values("English", "ChineseSimplified"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace qb
