/*
 * Manages the menus that are children of one root object. Creation publishes the root through THIS
 * and hides the menus, then the first frame settles the daily reward. ManagesItself sorts the
 * children by name for both the hiding and the check for open menus, so renaming a child can
 * change how it is treated.
 */
#include "game/screens/menus/menu_reference.h"

#include "engine/resources/fields.h"
#include "engine/routines/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "game/flow/level_manager.h"
#include "game/screens/economy/init_script.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {
namespace {

constexpr int kRewardDays = 7;

// The children of the menu root that show and hide themselves.
bool ManagesItself(const std::string& name) {
    // These must match the whole name, while "Rate" and "Debug" count anywhere in it, so HideAll
    // passes over any child whose name contains either.
    constexpr std::string_view kNames[] = {"SettingsButton", "Tutorials", "Orientations", "TutorialManager"};
    return std::ranges::count(kNames, name) > 0 || name.find("Rate") != std::string::npos ||
           name.find("Debug") != std::string::npos;
}

bool IsOpenMenu(const SceneObject& child) {
    // Tutorials is the exception: HideAll leaves it alone, yet while shown it counts as an open
    // menu.
    return child.ActiveSelf() && (child.name == "Tutorials" || !ManagesItself(child.name));
}

}  // namespace

void MenuReference::Describe(Fields& fields) {
    fields("PrePlay", PrePlay);
    fields("PreCompleteBanner", PreCompleteBanner);
    fields("MenuPlay", MenuPlay);
    fields("MenuComplete", MenuComplete);
    fields("MenuFailed", MenuFailed);
    fields("PreFailed", PreFailed);
    fields("BonusSpin", BonusSpin);
    fields("BoostShop", BoostShop);
    fields("LiveShop", LiveShop);
    fields("GemsShop", GemsShop);
    fields("Reward", Reward);
    fields("Daily", Daily);
    fields("Tutorials", Tutorials);
    fields("Settings", Settings);
    fields("SettingPanel", SettingPanel);
    fields("CDKEYPanel", CDKEYPanel);
}

void MenuReference::OnCreate() {
    THIS = this;
    // Hides whatever menus the scene has left active, before the first frame may open the daily
    // window.
    HideAll();
}

void MenuReference::OnFirstFrame() {
    ShowDailyReward();
}

void MenuReference::Show(Ref<SceneObject> menu) {
    if (menu) menu->SetActive(true);
}

void MenuReference::HideAll() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (!ManagesItself(child->name)) child->SetActive(false);
    }
}

bool MenuReference::AnyMenuOpen() const {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (IsOpenMenu(*Object().Child(i))) return true;
    }
    // Catches a Tutorials object that is not a direct child of the root, which the loop does not
    // see.
    return Tutorials && Tutorials->ActiveSelf();
}

void MenuReference::CloseByBackKey(const SceneObject& menu) {
    // Under a video or the consent popup the key belongs to them.
    if (Time::Scale() == 0) return;
    if (const Ref<SceneObject> parent = menu.Parent()) {
        // Only later siblings count as above this menu: for index 3 among 6 children, 4 and 5 are
        // checked.
        for (int i = menu.SiblingIndex() + 1; i < parent->ChildCount(); ++i) {
            if (IsOpenMenu(*parent->Child(i))) return;
        }
    }
    const Ref<SceneObject> close = menu.Find("Image/Close");
    if (!close || !close->Active()) return;
    const Ref<Button> button = close->GetComponent<Button>();
    // Raises the button's own event, so the key runs the same listeners as a click, and a button
    // that cannot be pressed ignores the key too.
    if (button && button->CanInteract()) button->onClick.Raise();
}

void MenuReference::ShowDailyReward() {
    const InitScript& economy = *InitScript::Instance;
    if (!economy.DailyMenu) return;

    const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>();
    // Until the login has filled the records, they would offer the first day to anyone.
    const bool known = shell && shell->IsPlaying() && shell->Feature().uid() != 0;
    // With a count of 6 the last day is still on offer; at 7 both the button and the window are
    // hidden.
    const bool onOffer = known && shell->ScatterData().daily_count() < kRewardDays;
    economy.DailyBtn->SetActive(onOffer);
    if (!onOffer) {
        economy.DailyMenu->SetActive(false);
    } else if (LevelManager::GetGameStatus() == GameState::Map && !shell->ScatterData().daily()) {
        // Off the map, or with the day already taken, only the button is updated and the window
        // stays as it is.
        economy.DailyMenu->SetActive(true);
    }
}

}  // namespace qb
