/*
 * Fills a row of slots with the goals of the level in play. Enabling the group hides its slots at
 * once and starts a routine that waits for a loaded level with target sprites, then sets the
 * description, binds one slot to each counter that fits and scales the used slots to the row. The
 * margins belong to the shared layout `hg`, and the scaling reads them back, so they have to be
 * settled before it runs.
 */
#include "game/screens/hud/target_gui_group.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/line_layout.h"
#include "game/board/level_in_play.h"
#include "game/board/targets/target_gui.h"

namespace qb {
namespace {

constexpr float kPlainMargin = 10;
constexpr float kDescribedLeftMargin = 58, kDescribedRightMargin = 63;
constexpr float kPairMargin = 150;
constexpr float kJellySpacing = 50;
constexpr float kLeastSlotScale = 0.25f;

bool LevelHasGoalsToShow() {
    // Tested from left to right: the level in play is asked for its sprites only once a manager
    // exists and reports the level as loaded.
    return LevelManager::THIS && LevelManager::THIS->levelLoaded && !LevelInPlay().GetTargetSprites().empty();
}

}  // namespace

void TargetGUIGroup::Describe(Fields& fields) {
    fields("hg", hg);
    fields("list", list);
    fields("description", description);
}

void TargetGUIGroup::OnEnable() {
    DisableImages();
    StartRoutine(WaitForTarget());
    Listen(LevelManager::OnLevelLoaded, &TargetGUIGroup::OnLevelLoaded);
    // A group enabled after the load has missed the event, so the handler is run by hand once the
    // game state has come as far as `RegenLevel`.
    if (LevelManager::THIS && LevelManager::GetGameStatus() >= GameState::RegenLevel) OnLevelLoaded();
}

void TargetGUIGroup::OnLevelLoaded() {
    if (const auto group = GetComponent<HorizontalLayout>()) {
        group->spacing = LevelInPlay().IsTargetByNameExist("JellyBlock") ? kJellySpacing : 0;
    }
}

Routine TargetGUIGroup::WaitForTarget() {
    co_await WaitUntil(LevelHasGoalsToShow);
    ClearTargets();
    SetTargets();
}

void TargetGUIGroup::DisableImages() {
    ClearTargets();
    for (const Ref<TargetGUI>& slot : list) slot->Object().SetActive(false);
}

void TargetGUIGroup::ClearTargets() {
    SetMargins(kPlainMargin, kPlainMargin);
    description->Object().SetActive(false);
}

void TargetGUIGroup::SetTargets() {
    const TargetContainer* described = LevelInPlay().GetFirstTarget(/*skipStars=*/true);
    // Comes before `ShrinkSlots`, which subtracts the margins chosen here from the width of the
    // row.
    SetDescription(described ? std::optional(described->GetDescription()) : std::nullopt);

    const LevelData::Counters counters = CountersToShow();
    if (counters.size() > list.size()) {
        LogError("level {} has {} goals, but {} has room for {}", LevelInPlay().levelNum, counters.size(),
                 Object().Path(), list.size());
    }
    // Counters beyond the last slot are logged and left out; slots beyond the last counter stay
    // hidden, as `DisableImages` left them.
    const size_t shown = std::min(counters.size(), list.size());
    for (size_t i = 0; i < shown; ++i) {
        list[i]->SetSprite(counters[i]->extraObject);
        list[i]->Object().SetActive(true);
        list[i]->BindTargetGUI(counters[i]);
    }
    ShrinkSlots(shown);
}

LevelData::Counters TargetGUIGroup::CountersToShow() const {
    const Ref<SceneObject> menu = Object().Find("../../..");
    if (!menu || menu->name != "PreFailed") return LevelInPlay().GetTargetContainersForUI();
    LevelData::Counters open = LevelInPlay().GetTargetCounters();
    // Erases from the local list only, so the remaining counters move up and fill the slots from
    // the first one without gaps.
    std::erase_if(open, [](const Ref<TargetCounter>& counter) { return counter->IsTotalTargetReached(); });
    return open;
}

// A crowded row gets smaller slots: the scale shrinks the picture, the size the room that the layout gives
// it.
void TargetGUIGroup::ShrinkSlots(size_t shown) {
    const float room = hg->GetComponent<RectTransform>()->Size().x - hg->padding.left - hg->padding.right;
    for (size_t i = 0; i < shown; ++i) {
        SceneObject& slot = list[i]->Object();
        const Ref<RectTransform> rect = slot.GetComponent<RectTransform>();
        // Dividing by the current scale undoes an earlier shrink, so repeated calls start from the
        // designed size and do not add up.
        const Vec2 designed = rect->SizeDelta() / slot.LocalScale();
        // With a row 400 wide and margins of 58 and 63 the room is 279: four slots designed 100
        // wide get 279 / 400, about 0.7, while two would get 1.4 and are held at 1. With no slot
        // shown the loop does not run, so nothing is divided by zero.
        const float scale = std::clamp(room / (designed.x * static_cast<float>(shown)), kLeastSlotScale, 1.f);
        slot.SetLocalScale(Vec2(scale));
        rect->SetSizeDelta(designed * scale);
    }
}

void TargetGUIGroup::SetDescription(const std::optional<std::string>& text) {
    description->text = text.value_or("");
    // An absent text also differs from "", so a level without a described goal gets the wide
    // margins too, with an empty label.
    if (text != "") SetMargins(kDescribedLeftMargin, kDescribedRightMargin);
}

void TargetGUIGroup::SetPadding() {
    // Counts the slots that the group owns, not the ones in use.
    if (list.size() == 2) SetMargins(kPairMargin, kPairMargin);
}

void TargetGUIGroup::SetMargins(float left, float right) {
    hg->padding.left = left;
    hg->padding.right = right;
}

}  // namespace qb
