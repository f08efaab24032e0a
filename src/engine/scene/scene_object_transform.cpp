/*
 * Holds the transform half of SceneObject. Local values are what is stored; world values are
 * derived by going up through the parents. The matrix to world space is cached and rebuilt on
 * demand by ToWorld, while rotation, scale and depth are worked out anew at each call.
 */
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace qb {

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

void SceneObject::SetLocalDepth(float depth) {
    // Depth is no part of the cached matrix, so nothing goes stale.
    localDepth = depth;
}

float SceneObject::Rotation() const {
    return parent ? parent->Rotation() + localRotation : 0;
}

Vec2 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : kOne;
}

float SceneObject::Depth() const {
    return parent ? parent->Depth() + localDepth : 0;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent->ToWorld().Inverse()(position));
}

void SceneObject::SetPosition(Vec2 position, float depth) {
    SetPosition(position);
    SetDepth(depth);
}

void SceneObject::SetRotation(float degrees) {
    // For 90 degrees under a parent at 30, the local rotation becomes 60. Angles are not wrapped.
    SetLocalRotation(degrees - parent->Rotation());
}

void SceneObject::SetDepth(float depth) {
    SetLocalDepth(depth - parent->Depth());
}

void SceneObject::MarkWorldStale() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldStale, true)) return;
    // Colliders hear of the first change only, until something asks for ToWorld again.
    for (Collider* collider : colliders) collider->Moved();
    for (const auto& child : children) child->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
    toWorld = Affine::From(localPosition, localRotation, localScale);
    // Going through ToWorld freshens the ancestors first, so no fresh object is left below a stale
    // one. MarkWorldStale relies on that when it stops early.
    if (parent) toWorld = parent->ToWorld() * toWorld;
    worldStale = false;
}

}  // namespace qb
