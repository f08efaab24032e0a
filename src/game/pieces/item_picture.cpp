/*
 * Controls how a piece is drawn: its renderers, their order and layer, its visibility and its
 * animator triggers. Most methods go through layers, while the pose and Hide work on
 * itemAnimTransform.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// The animator flag that keeps a bonus piece gently moving.
constexpr std::string_view kBonusIdle = "package_idle";

}  // namespace

Sprite Item::GetSprite() const {
    return GetSpriteRenderer()->sprite;
}

Ref<SpriteRenderer> Item::GetSpriteRenderer() const {
    // A template's prototype never wakes, and so has no list.
    return layers.empty() ? Object().GetComponentInChildren<SpriteRenderer>() : layers.front().renderer;
}

void Item::ForEachSpriteRenderer(const std::function<void(const Ref<SpriteRenderer>&)>& visit) const {
    for (const PictureLayer& layer : layers) visit(layer.renderer);
}

// Existing orders of 5, 2 and 5 with order = 10 become 11, 10 and 12; the stable sort keeps equal
// ones in sequence.
void Item::SetOrder(int order) {
    std::vector<Ref<SpriteRenderer>> renderers = GetSpriteRenderers();
    std::ranges::stable_sort(renderers, {}, [](const auto& renderer) { return renderer->sortingOrder; });
    for (const auto& renderer : renderers) renderer->sortingOrder = order++;
}

void Item::SetJustCreatedItem(bool value) {
    justCreatedItem = value;
    for (const PictureLayer& layer : layers) {
        layer.renderer->sortingLayer = value ? SortingLayer::EnteringItem : SortingLayer::Default;
    }
}

// itemAnimTransform may be the piece's own object. Hiding then makes the whole piece inactive, and
// DestroyItem, SmoothDestroy and DestroyBehaviour ignore it. HideSprites turns off only the
// renderers.
void Item::Hide(bool hide) {
    itemAnimTransform->SetActive(!hide);
}

void Item::HideSprites(bool hide) {
    for (const PictureLayer& layer : layers) layer.renderer->SetEnabled(!hide);
}

void Item::ResetAnimTransform() {
    canBePooled = true;
    itemAnimTransform->SetLocalPosition(defaultTransformPosition);
    itemAnimTransform->SetLocalRotation(defaultTransformRotation);
    itemAnimTransform->SetLocalScale(defaultTransformScale);
}

// canBePooled stays false until the delayed reset sets it again.
void Item::ResetPackageAnimation(float seconds) {
    canBePooled = false;
    CallAfter(seconds, [this] { ResetAnimTransform(); });
}

void Item::PlayAnimation(const std::string& trigger) {
    if (anim) anim->SetTrigger(trigger);
}

// The idle flag is cleared before the tip is triggered, and stays off until SetAppeared sets it
// for a bonus piece.
void Item::PlayTip() {
    if (anim) anim->SetBool(kBonusIdle, false);
    PlayAnimation("tip");
}

void Item::SetAppeared() {
    if (anim && IsBonus(currentType)) anim->SetBool(kBonusIdle, true);
}

}  // namespace qb
