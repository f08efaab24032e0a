/*
 * Swaps the renderer's sprite for the timed mark shortly after each enabling; `limitType` is read
 * only after the 0.1 s wait, so a value set in the meantime still counts.
 */
#include "game/screens/hud/map_target_icon.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

constexpr float kMarkDelay = 0.1f;

}  // namespace

void MapTargetIcon::Describe(Fields& fields) {
    fields("targetSprite", targetSprite);
    fields("limitType", limitType);
}

void MapTargetIcon::OnEnable() {
    StartRoutine(loadTarget());
}

Routine MapTargetIcon::loadTarget() {
    co_await Seconds(kMarkDelay);
    if (limitType == LIMIT::TIME) GetComponent<SpriteRenderer>()->sprite = targetSprite.at(kTimedMark);
}

}  // namespace qb
