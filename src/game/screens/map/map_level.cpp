/*
 * Drives one node of the map, with its lock, stars, highlight and size under the pointer. State
 * comes in through UpdateState, while the pointer calls go through Scale and ResetScale, which
 * both start from the size saved in OnCreate, so repeated calls never add up. A click puts the
 * size back and passes Number on to LevelsMap.
 */
#include "game/screens/map/map_level.h"

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "game/screens/map/levels_map.h"

namespace qb {
namespace {

// The highlight lies on the ground, seen at a slant.
constexpr Vec2 kEffectScale{1.24f, 1};

}  // namespace

void MapLevel::Describe(Fields& fields) {
    fields("Number", Number);
    fields("OverScale", OverScale);
    fields("ClickScale", ClickScale);
    fields("radius", radius);
    fields("SceneName", SceneName);
    fields("Lock", Lock);
    fields("PathPivot", PathPivot);
    fields("StarsHoster", StarsHoster);
    fields("Star1", Star1);
    fields("Star2", Star2);
    fields("Star3", Star3);
    fields("emptyStars", emptyStars);
    fields("idleEffect", idleEffect);
}

void MapLevel::OnCreate() {
    _originalScale = Object().LocalScale();
}

void MapLevel::OnDisable() {
    // A node disabled while enlarged or shrunk would otherwise come back at that size.
    ResetScale();
}

void MapLevel::UpdateState(int starsCount, bool isLocked) {
    StarsCount = starsCount;
    IsLocked = isLocked;
    // A locked node shows no stars, though StarsCount keeps the number it was given.
    UpdateStars(isLocked ? 0 : starsCount);
    Lock->SetActive(isLocked);
    if (emptyStars) emptyStars->SetActive(!isLocked && starsCount > 0);
}

void MapLevel::UpdateStars(int starsCount) {
    int needed = 0;
    for (const Ref<SceneObject>& star : {Star1, Star2, Star3}) {
        ++needed;
        // With a count of 2, Star1 and Star2 light up and Star3 goes dark. A star that isn't set
        // still uses up its number.
        if (star) star->SetActive(starsCount >= needed);
    }
}

void MapLevel::UpdateStarsType(StarsType starsType) {
    StarsHoster->SetActive(starsType == StarsType::Separated);
}

void MapLevel::SetEffect() {
    // Highlights on inactive objects go as well, or a second one could turn up later.
    for (const auto& old : Scene::FindAll<IdleCircleMapEffect>(Search::IncludeInactive)) {
        old->Object().Destroy();
    }
    idleEffect.Instantiate(Object().Position(), 0, &Object())->SetLocalScale(kEffectScale);
}

bool MapLevel::Contains(Vec2 worldPoint) const {
    return Distance(worldPoint, Object().Position()) <= radius;
}

void MapLevel::OnClick() {
    ResetScale();
    LevelsMap::OnLevelSelected(Number);
}

void MapLevel::Scale(float scaleValue) {
    Object().SetLocalScale(_originalScale * scaleValue);
    _isScaled = true;
}

void MapLevel::ResetScale() {
    if (_isScaled) Object().SetLocalScale(_originalScale);
}

}  // namespace qb
