/*
 * Sets the trigger "Game" at each enabling and "Cool" whenever the level manager reports a combo.
 */
#include "game/screens/map/character_anim.h"

#include "engine/animation/animator.h"
#include "engine/resources/fields.h"
#include "game/flow/level_manager.h"

namespace qb {

void CharacterAnim::Describe(Fields& fields) {
    fields("anim", anim);
}

void CharacterAnim::OnEnable() {
    anim->SetTrigger("Game");
    Listen(LevelManager::OnCombo, [this] { anim->SetTrigger("Cool"); });
}

}  // namespace qb
