/*
 * Works out from the live scene what a player could see and click right now. Controls and levels
 * are tested by asking the UI what lies at their point, so covered ones drop out without any
 * knowledge of the menus. Nothing is kept between calls, and the results may be out of date after
 * the next frame or click.
 */
#include "sight.h"

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/menus/menu_reference.h"

namespace qb::monkey {
namespace {

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Screen::Size()}.Contains(point);
}

bool AnyPopupShown() {
    return std::ranges::any_of(Popups(), [](const auto& popup) { return popup->Active(); });
}

}  // namespace

std::vector<Spot> ReachableControls() {
    std::vector<Spot> spots;
    Scene::ForEach<PointerHandler>([&](PointerHandler& handler) {
        const auto control = handler.GetComponent<Selectable>();
        // A handler without a Selectable has no lock to ask about and goes on to the next test.
        if (control && !control->CanInteract()) return;
        // Only the centre is tried, so a control whose middle is covered or off the screen is left
        // out even if its edge shows.
        const Vec2 point = handler.GetComponent<RectTransform>()->ScreenRect().Center();
        const Ref<SceneObject> hit = IsOnScreen(point) ? Ui::HitTest(point) : nullptr;
        // The hit may be a label or picture inside the control, so the nearest handler above it is
        // what counts.
        const auto receiver = hit ? hit->GetComponentInParent<PointerHandler>() : nullptr;
        if (receiver.Get() == &handler) spots.push_back({&handler.Object(), point});
    });
    return spots;
}

std::vector<Spot> ReachableLevels() {
    std::vector<Spot> spots;
    for (const Ref<MapLevel>& node : LevelsMap::GetMapLevels()) {
        const Vec2 point = Camera::Main()->WorldToScreen(node->Object().Position());
        // The other way round than for controls: the nodes belong to the map and not to the UI, so
        // any hit at all means that something covers them.
        if (!node->IsLocked && IsOnScreen(point) && !Ui::HitTest(point))
            spots.push_back({&node->Object(), point});
    }
    return spots;
}

std::vector<Ref<SceneObject>> Popups() {
    if (!MenuReference::THIS) return {};
    std::vector<Ref<SceneObject>> popups = MenuReference::THIS->Object().Children();
    for (const char* overlay : {"Consent", "AdsManager"}) {
        // Here the root's first child stands for the popup, and its state tells whether the
        // overlay is shown.
        if (const Ref<SceneObject> root = Scene::Find(overlay)) popups.push_back(root->Child(0));
    }
    return popups;
}

std::vector<std::string> ShownScreens() {
    if (!LevelManager::THIS) return {"Title"};
    std::vector<std::string> names{std::string(EnumName(LevelManager::GetGameStatus()))};
    for (const Ref<SceneObject>& popup : Popups()) {
        if (popup->Active()) names.push_back(popup->Path());
    }
    return names;
}

bool IsOnBareMap() {
    return LevelManager::THIS && LevelManager::GetGameStatus() == GameState::Map && !AnyPopupShown();
}

bool IsOnBareBoard() {
    // Every state but Map counts as a board, even a won one. Before there is a LevelManager,
    // neither this nor IsOnBareMap is true.
    return LevelManager::THIS && LevelManager::GetGameStatus() != GameState::Map && !AnyPopupShown();
}

}  // namespace qb::monkey
