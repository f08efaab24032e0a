/*
 * Runs the visuals at one end of a teleport: it swaps the sprite, toggles an optional mask and
 * plays a flash for a passing piece.
 */
#include "game/board/teleport_director.h"

#include "engine/animation/animator.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/pieces/item.h"

namespace qb {

void TeleportDirector::Describe(Fields& fields) {
    fields("endKey", endKey);
    fields("mask", mask);
    fields("sprites", sprites);
}

void TeleportDirector::SetTeleport(bool enter) {
    GetComponent<SpriteRenderer>()->sprite = sprites[enter ? 0 : 1];
}

void TeleportDirector::StartTeleport(Ref<Item> item, std::function<void()> callback) {
    GetComponent<Animator>()->Play("teleport");
    StartRoutine(Release(item, std::move(callback)));
}

Routine TeleportDirector::Release(Ref<Item> item, std::function<void()> callback) {
    co_await Seconds(endKey);
    // The piece is checked only after the wait, and without one the callback still runs.
    if (item && item->anim) item->anim->SetEnabled(true);
    // Comes last, so the callback finds the animator already on.
    if (callback) callback();
}

void TeleportDirector::EnableMask(bool enable) {
    if (mask) mask->SetActive(enable);
}

}  // namespace qb
