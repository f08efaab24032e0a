/*
 * Creates the goal counters of a level, marks the pieces and blocks that belong to them and
 * answers questions about progress. All of this works on `TargetCounters`, which
 * `InitTargetObjects` fills, so it has to run before the rest. Goals counted from the level may
 * start at nothing and grow as `SetSquareTarget` meets their blocks; `DropEmptyCounters` belongs
 * after that.
 */
#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "game/board/level/level_data.h"
#include "game/board/targets/target_component.h"
#include "game/pieces/item.h"

namespace qb {

void LevelData::InitTargetObjects() {
    const auto goals = LoadAsset<TargetLevel>(fmt::format("Levels/Targets/TargetLevel{}", levelNum));
    for (const TargetObject& goal : goals.targets) {
        auto counter = std::make_unique<TargetCounter>(goal);
        // Only a goal with a manually set count is dropped for being 0 here, as one counted from
        // the level may not have its number yet.
        const bool asksForNothing = goal.targetType->setCount == SetCount::Manually && counter->count == 0;
        if (!asksForNothing) TargetCounters.push_back(std::move(counter));
    }

    // `targetObject` must exist by now, and `target` too if there are no subtargets. In that case
    // the counters stay, but `InitTarget` is not run.
    targetObject->subTargetContainers = subTargetsContainers;
    if (subTargetsContainers.empty()) {
        LogError("set {} more than 0", target->name);
        return;
    }
    targetObject->InitTarget(*this);
}

void LevelData::DropEmptyCounters() {
    std::erase_if(TargetCounters, [](const auto& counter) {
        return counter->targetLevel->setCount == SetCount::FromLevel && counter->GetCount(false) == 0;
    });
}

// The record keeps ownership; the list only refers to its counters.
LevelData::Counters LevelData::GetTargetCounters() const {
    Counters counters;
    for (const auto& counter : TargetCounters) counters.emplace_back(counter.get());
    return counters;
}

LevelData::Counters LevelData::GetTargetsByAction(CollectingTypes action) const {
    Counters counters = GetTargetCounters();
    std::erase_if(counters, [action](const auto& counter) { return counter->collectingAction != action; });
    return counters;
}

LevelData::Counters LevelData::GetOpenIngredientTargets() const {
    Counters counters = GetTargetsByAction(CollectingTypes::ReachBottom);
    std::erase_if(counters, [](const auto& counter) { return counter->IsTotalTargetReached(); });
    return counters;
}

LevelData::Counters LevelData::GetTargetContainersForUI() const {
    Counters counters = GetTargetCounters();
    if (counters.size() > 1)
        std::erase_if(counters, [](const auto& counter) { return counter->IsTargetStars(); });
    // The sort is stable, so goals with equal counts keep their order: 10, 3, 10 becomes 3, then
    // the first 10, then the second.
    std::ranges::stable_sort(counters, {}, [](const auto& counter) { return counter->count; });
    return counters;
}

std::vector<Sprite> LevelData::GetTargetSprites() const {
    std::vector<Sprite> sprites;
    for (const Ref<TargetCounter>& counter : GetTargetContainersForUI()) {
        // A goal without a sprite is skipped, so positions here need not match those of the goals.
        if (counter->extraObject) sprites.push_back(counter->extraObject);
    }
    return sprites;
}

const TargetContainer* LevelData::GetFirstTarget(bool skipStars) const {
    for (const auto& counter : TargetCounters) {
        const bool hasNoObjects =
            counter->IsTargetStars() || counter->collectingAction == CollectingTypes::Spread;
        if (!skipStars || !hasNoObjects) return counter->targetLevel;
    }
    return nullptr;
}

bool LevelData::IsTargetByNameExist(std::string_view name) const {
    return std::ranges::any_of(TargetCounters,
                               [name](const auto& counter) { return counter->GetTargetName() == name; });
}

bool LevelData::IsTargetByActionExist(CollectingTypes action) const {
    return std::ranges::count(TargetCounters, action, &TargetCounter::collectingAction) > 0;
}

// True when there are no counters, so asking before they are built reports the level as won.
bool LevelData::IsTotalTargetReached() const {
    return std::ranges::all_of(TargetCounters, &TargetCounter::IsTotalTargetReached);
}

bool LevelData::IsTargetReachedSublevel() const {
    return std::ranges::all_of(TargetCounters, &TargetCounter::IsTargetReachedSublevel);
}

bool LevelData::WaitForMoveOut() const {
    return std::ranges::any_of(TargetCounters, &TargetCounter::NotFinishUntilMoveOut);
}

void LevelData::SetItemTarget(Ref<Item> item) {
    SceneObject& piece = item->Object();
    for (const auto& counter : TargetCounters) {
        // Untagged pieces are passed over, or they would match any prototype that has no tag
        // either.
        if (!counter->targetTemplate || counter->count < 1 || piece.tag.empty()) continue;
        if (piece.tag == counter->targetTemplate.Prototype().tag) TargetComponent::Mark(piece, *this);
    }
}

void LevelData::SetSquareTarget(SceneObject& block, SquareTypes kind) {
    for (const auto& counter : TargetCounters) {
        if (!counter->targetTemplate || counter->targetTemplate.Name() != EnumName(kind)) continue;
        // Each block raises the count of its goal by 1, and the return keeps a second goal with
        // the same template from counting it again.
        counter->changeCount(1);
        TargetComponent::Mark(block, *this);
        return;
    }
}

}  // namespace qb
